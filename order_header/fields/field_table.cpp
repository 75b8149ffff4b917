/*
 * Binds a header field to its place on the screen, its input settings, a function that words its
 * value and a handler that asks for it. The display code calls the wording function with the
 * lookup tables and a header; the editor calls the handler, which puts the answer into the draft
 * and returns a move. Templates over a member pointer supply the plain cases, so a simple field
 * needs just a row. Rows are looked up by position, so the table must follow the enumeration, and
 * the build stops when it does not.
 */
#include "order_header/fields/field_table.h"

#include "library/dates/date_entry.h"
#include "library/dates/dates.h"
#include "order_header/fields/handlers.h"
#include "platform/number_text.h"

namespace torvanek::order_header {
namespace {

using Header = DocumentHeader;

template <auto Member>
std::string plain_text(const Tables&, const Header& header) {
    return (header.*Member).str();
}

template <auto Member>
std::string date_text(const Tables&, const Header& header) {
    return FNDATEDOTS(header.*Member);
}

// Words the one-letter codes that the tax handlers store: "E" appears as "Extra", while an
// exemption number appears as it stands. The stored code is not changed.
template <auto Member>
std::string tax_code_text(const Tables&, const Header& header) {
    const Text<8>& code = header.*Member;
    return code == "E" ? "Extra" : code == "C" ? "Cost" : code == "I" ? "Included" : code.str();
}

// A zero rate is shown as blank, so an exempt tax leaves its rate column empty.
template <auto Member>
std::string rate_text(const Tables&, const Header& header) {
    const float rate = header.*Member;
    return rate == 0 ? "" : picture("##.###", rate);
}

// "next #" is six characters, the full length of the number field.
std::string document_number_text(const Tables&, const Header& header) {
    return header.number().blank() ? "next #" : header.number().str();
}

std::string currency_text(const Tables&, const Header& header) {
    const Text<3>& code = header.currency;
    return code == "B" ? "British" : code == "C" ? "Canadian" : code == "U" ? "US funds" : code.str();
}

std::string terms_text(const Tables& tables, const Header& header) {
    return description_of(tables.terms, header.terms_number);
}

// A code without a description in the table is shown itself, so an unknown code stays visible.
std::string sales_rep_text(const Tables& tables, const Header& header) {
    const std::string name = description_of(tables.sales_reps, header.salesrep_code);
    return name.empty() ? header.salesrep_code.str() : name;
}

// Returns the key alone, so the editor goes on to the neighbouring field.
template <auto Member>
Move ask_text(Form& form) {
    return {form.edit(form.header.*Member)};
}

// Stores the text that comes back whichever key ended the entry, Esc included.
template <auto Member>
Move ask_day(Form& form) {
    const Entry date =
        SPDATE(form.station, {.at = form.settings().at, .exit_keys = true}, form.header.*Member);
    form.header.*Member = date.text;
    return {date.key};
}

constexpr Field words(Position at) {
    return {.at = at, .length = 30};
}

// `length` limits what is typed; `shown` is the width to paint when the wording is longer than the
// code. Currency takes 3 characters but paints 8, enough for "Canadian" or "US funds".
constexpr Field code(Position at, int length, std::optional<int> shown = {}) {
    return {.at = at, .length = length, .upper = true, .shown = shown};
}

constexpr Field figure(Position at, int length, std::optional<int> shown = {}) {
    return {.at = at, .length = length, .numeric = true, .shown = shown};
}

constexpr Field day(Position at) {
    return {.at = at, .length = 8};
}

/// A field that is stored and shown as it is typed.
template <auto Member>
constexpr HeaderField typed(FieldName name, Field input, OnCreditNote on_credit_note = OnCreditNote::shown) {
    return {name, input, plain_text<Member>, ask_text<Member>, on_credit_note};
}

using enum FieldName;
using enum OnCreditNote;

// A new field needs its row at the same place as its name in FieldName. The first row has a null
// handler: the editor starts at the number, and Up from there stays put, so stepping through the
// fields does not reach it.
constexpr HeaderField table[] = {
    {ship_to_code, code({3, 14}, 6), plain_text<&Header::customer_code>, nullptr},
    {number, figure({1, 15}, 6), document_number_text, ask_number},
    {division, code({1, 34}, 2), plain_text<&Header::division>, ask_division},
    {profit_center, code({1, 54}, 2), plain_text<&Header::profit_center>, ask_profit_center},
    {date, day({1, 71}), date_text<&Header::order_date>, ask_date},

    {ship_to_name, words({4, 3}), plain_text<&Header::ship_to_name>, ask_ship_to_name},
    typed<&Header::ship_to_address_line1>(ship_to_line1, words({5, 3})),
    typed<&Header::ship_to_address_line2>(ship_to_line2, words({6, 3})),
    typed<&Header::ship_to_address_line3>(ship_to_line3, words({7, 3})),
    typed<&Header::ship_to_postal_code>(ship_to_postal_code, code({8, 3}, 14)),

    {bill_to_code, code({3, 54}, 6), plain_text<&Header::bill_to_code>, ask_bill_to},
    typed<&Header::bill_to_name>(bill_to_name, words({4, 43})),
    typed<&Header::bill_to_address_line1>(bill_to_line1, words({5, 43})),
    typed<&Header::bill_to_address_line2>(bill_to_line2, words({6, 43})),
    typed<&Header::bill_to_address_line3>(bill_to_line3, words({7, 43})),
    typed<&Header::bill_to_postal_code>(bill_to_postal_code, code({8, 43}, 14)),

    {po_number, code({12, 2}, 7), plain_text<&Header::po_number>, ask_po_number, hidden},
    {po_date, day({12, 10}), date_text<&Header::po_date>, ask_day<&Header::po_date>, absent},
    {ship_date, day({12, 20}), date_text<&Header::ship_date>, ask_day<&Header::ship_date>, absent},
    {tax1_code, code({12, 30}, 8), tax_code_text<&Header::tax1_code>, ask_tax1_code},
    {tax1_rate, figure({12, 40}, 6), rate_text<&Header::tax1_rate>, ask_tax1_rate},
    {tax2_code, code({12, 48}, 8), tax_code_text<&Header::tax2_code>, ask_tax2_code},
    {tax2_rate, figure({12, 58}, 6), rate_text<&Header::tax2_rate>, ask_tax2_rate},
    {currency, code({12, 69}, 3, 8), currency_text, ask_currency},

    {terms, figure({15, 2}, 2, 12), terms_text, ask_terms, absent},
    {sales_rep, code({15, 15}, 3, 25), sales_rep_text, ask_sales_rep},
    typed<&Header::ship_via>(ship_via, words({15, 41}), absent),
    {delivery, code({15, 74}, 3), plain_text<&Header::delivery_terms>, ask_delivery, absent},
    {comment, words({17, 12}), plain_text<&Header::comment>, ask_comment},
};

// Compares each row with the name of its index, then checks that the last row is the last name.
// The 29 rows leave `place` at 29, and FieldName{28} is `comment`; without that final check, rows
// missing at the end would go unnoticed.
constexpr bool is_in_order_of_names() {
    int place = 0;
    for (const HeaderField& row : table) {
        if (row.name != FieldName{place++}) return false;
    }
    return FieldName{place - 1} == comment;
}
static_assert(is_in_order_of_names());

}  // namespace

std::span<const HeaderField> header_fields() {
    return table;
}

// Indexes without a bounds check, relying on the order asserted above and on a valid name.
const HeaderField& header_field(FieldName name) {
    return header_fields()[static_cast<std::size_t>(name)];
}

}  // namespace torvanek::order_header

/*
 * Takes the item code of one line and turns it into a line ready for the other cells. `enter_item`
 * repeats `ask_code` until `accept_code` takes the code or a key ends the entry. Work is done on a
 * copy of the line, so the order stays as it is until the caller stores the returned `ItemEntry`.
 * That entry also carries the item record, if there is one, and the key that the caller acts on.
 */
#include "order_lines/entry/item_entry.h"

#include "dialogs/catalogues.h"
#include "library/common/rounding.h"
#include "library/screen/screen_text.h"
#include "order_lines/entry/line_screen.h"
#include "records/items/serials.h"

namespace torvanek::order_lines {
namespace {

LookupEntry ask_code(const OrderInHand& order, int row, std::string_view offered) {
    Station& station = order.station;
    blank_item(station);
    const Colors colors = {station.shared.color_highlight, station.shared.color_background};
    show_in(station, colors, {first_message_row, message_column}, "Use 'NON' for non stock item.");
    show_in(station, colors, {second_message_row, message_column}, "Clear entry and <enter> for comment.");
    show_in(station, colors, {third_message_row, message_column},
            "[" + blanks(description_cell.length) + "]");

    // The code is typed in the description column of the line's own row. The description found for
    // it appears just inside the brackets drawn above, which are as wide as the field.
    const LookupField field = {.at = {row, description_cell.column},
                               .description_at = {third_message_row, message_column + 1},
                               .shown = description_cell.length,
                               .blank_allowed = true};
    LookupEntry entry = SPSCROID(station, located_item_catalogue(station), field, order.location, offered);
    blank_messages(station);
    return entry;
}

/// An order keeps its serial numbers by item, so such an item can be on only one of its lines.
bool is_ordered_already(const OrderInHand& order, int number, const Item& item) {
    if (!order.serials || order.credit_note || live_serials(INSERIAL(order.station), item).empty())
        return false;
    for (int other = 1; other <= order.line_count(); ++other) {
        // The line's own number is passed over, so typing its code again is not refused.
        if (other != number && order.lines[other - 1].item_code == item.item_code) return true;
    }
    return false;
}

void take_item(DocumentLine& line, const Item& item, bool new_item) {
    // The cost is refreshed on a known line too, but a cost of 0 leaves the one it has. Multiplier
    // and conversion factor are set for a new item alone, since the clerk may have changed the
    // factor on a known line.
    if (const double cost = average_cost(cost_layers(item)); cost > 0) line.unit_cost = cost;
    if (!new_item) return;
    line.price_multiplier = item.pricing_unit();
    line.conversion_factor = item.is_conversion_item() ? FNROUND(item.conversion_factor, 4) : 0;
}

/// The line with this code; nothing when the code is refused.
std::optional<ItemEntry> accept_code(const OrderInHand& order, int number, DocumentLine line,
                                     const Text<12>& code) {
    // A line that was left at its item code has no quantity yet.
    const bool new_item = code != line.item_code || (!line.is_comment() && line.ordered_qty == 0);
    // `new_item` has to be worked out before this, as it compares with the old code and quantity.
    // Another code loses the old price and quantity; the same code on a line with quantity 5 keeps
    // both and is not new.
    if (code != line.item_code) line = blank_line();
    line.item_code = code;
    if (line.is_non_stock()) line.conversion_factor = line.total_multiplier = 0;

    const auto item = order.item_at(code, order.location);
    // A stock code must exist at the order's location. Comments and non-stock lines go on without
    // an item.
    if (line.is_stock() && !item) return {};
    if (item && is_ordered_already(order, number, *item)) {
        warn(order.station, "Already ordered. Press <space>. ");
        return {};
    }
    if (item) take_item(line, *item, new_item);
    return ItemEntry{{line, item}, new_item};
}

}  // namespace

ItemEntry enter_item(const OrderInHand& order, int number, int row) {
    const DocumentLine before = number <= order.line_count() ? order.lines[number - 1] : blank_line();
    for (std::string offered = before.item_code.str();;) {
        const LookupEntry typed = ask_code(order, row, offered);
        // Insert and delete return the line untouched, whatever was typed; the grid does the
        // shifting.
        if (is_one_of(typed.key, key_insert_line, key_delete_line))
            return {.sold = {before}, .key = typed.key};
        const bool means_nothing = is_one_of(typed.key, key_lookup, key_extra_1, key_extra_2);
        // After a key without a meaning here the typed code is offered again, after a refused code
        // the line's earlier one.
        offered = means_nothing ? typed.code : before.item_code.str();
        if (means_nothing) continue;

        // Tried after the other keys as well, so a good code typed before an arrow key or Esc is
        // kept.
        if (auto entry = accept_code(order, number, before, typed.code)) {
            entry->key = typed.key;
            show_line(order, row, entry->sold.line);
            show_item(order.station, entry->sold);
            if (entry->sold.item) warn_if_below_minimum(order, *entry->sold.item);
            return *entry;
        }
        // The line goes back without its item record, even where it has a stock code.
        if (typed.key != key_enter) return {.sold = {before}, .key = typed.key};
    }
}

void warn_if_below_minimum(const OrderInHand& order, const Item& item, double taken) {
    // With 12 available and a minimum of 10, 2 are spare: taking 2 is silent, taking 3 warns. With
    // nothing taken, the warning comes when the item is below its minimum already. A minimum of 0
    // turns it off.
    const double spare = FNROUND(item.available() - item.minimum_qty, 4);
    if (order.firm.warns_below_minimum && item.minimum_qty > 0 && taken > spare) {
        warn(order.station, "Below minimum. Press <space>. ");
    }
}

}  // namespace torvanek::order_lines

#pragma once

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/work_file.h"

namespace torvanek {

/// The heap sort behind every sort of the system, over positions 1 to `count`. It is not stable, and printed
/// reports depend on the order in which it leaves equal keys.
template <class IsLower, class Exchange>
void heap_sort(int count, IsLower is_lower, Exchange exchange) {
    for (int last = 2; last <= count; ++last) {
        for (int at = last; at > 1 && !is_lower(at, at / 2); at /= 2) exchange(at, at / 2);
    }
    // Each round puts the last place of the heap first and moves it down along the higher children for as
    // long as it is lower than them. That path does not depend on the place moved, and its keys never rise,
    // so where the place stops is found from the bottom of the path, in a comparison or two, before it moves.
    std::vector<int> path;
    for (int last = count - 1; last >= 1; --last) {
        exchange(1, last + 1);
        path.clear();
        for (int child = 2; child <= last; child *= 2) {
            if (child < last && is_lower(child, child + 1)) ++child;
            path.push_back(child);
        }
        auto stop = path.end();
        while (stop != path.begin() && !is_lower(1, *std::prev(stop))) --stop;
        int at = 1;
        for (auto step = path.begin(); step != stop; ++step) {
            exchange(at, *step);
            at = *step;
        }
    }
}

/// Sorts by ascending `key`: a member pointer, or a function of an element.
template <class Element, class KeyOf>
void SPIHEAPS(std::vector<Element>& elements, KeyOf key) {
    heap_sort(
        static_cast<int>(elements.size()),
        [&](int a, int b) { return std::invoke(key, elements[a - 1]) < std::invoke(key, elements[b - 1]); },
        [&](int a, int b) { std::swap(elements[a - 1], elements[b - 1]); });
}

/// Sorts the items of a form by their `line`, then their `column`.
template <class Item>
void SPSTHEAP(std::vector<Item>& items) {
    SPIHEAPS(items, [](const Item& item) { return std::pair<int, int>(item.line, item.column); });
}

/// Sorts the items of a form by their `column`.
template <class Item>
void SPSTHEA2(std::vector<Item>& items) {
    SPIHEAPS(items, [](const Item& item) -> int { return item.column; });
}

/// Sorts records 1 to `count` of a work file, in place, by ascending `key` of their layout `Record`.
template <RecordLayout Record, class KeyOf>
void SPEHEAPS(WorkFile& file, int count, KeyOf key) {
    const auto read = [&](int record) { return file.read_as<Record>(record); };
    heap_sort(
        count, [&](int a, int b) { return std::invoke(key, read(a)) < std::invoke(key, read(b)); },
        [&](int a, int b) {
            const Record first = read(a);
            file.write_as(a, read(b));
            file.write_as(b, first);
        });
}

}  // namespace torvanek

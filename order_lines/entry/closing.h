#pragma once

#include "order_lines/saving.h"

// The questions that follow the confirmed lines.

namespace torvanek::order_lines {

/// Asks for the overall discount and the charges, warns of the credit limit and shows the final totals.
Extras ask_extras(const OrderInHand& order);

/// Every action but `cancel` saves first.
enum class Action { deposit, save, confirmation, picking_slip, post, post_in_one_step, cancel };

Action ask_action(const OrderInHand& order);

}  // namespace torvanek::order_lines

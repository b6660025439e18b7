#pragma once

#include <QString>

#include <QCoroTask>

namespace toolkit {
class BuildContext;
}

namespace ui {

// A question asked before something that cannot be undone.
struct DestructiveQuestion {
    QString title;
    // What going ahead does.
    QString message;
    // The answer that goes ahead, beside Cancel.
    QString confirm;
};

// Asks it in a dismissible alert over the context's navigator, the answer in the destructive
// colour; true only once that answer is chosen (Cancel and a tap outside give false).
[[nodiscard]] QCoro::Task<bool> askDestructiveQuestion(toolkit::BuildContext& context,
                                                       DestructiveQuestion question);

} // namespace ui

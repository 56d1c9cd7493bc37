// The dialogs the main window owns: created hidden at construction in a fixed order, found
// by type, and freed in the same order when the window closes.
#pragma once

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace joltscope {

class OwnedDialogs {
public:
    OwnedDialogs() = default;
    OwnedDialogs(const OwnedDialogs&) = delete;
    OwnedDialogs& operator=(const OwnedDialogs&) = delete;
    ~OwnedDialogs() { FreeInCreationOrder(); }

    template <class Dialog, class... Arguments> Dialog* Create(Arguments&&... arguments) {
        auto dialog = std::make_unique<Dialog>(std::forward<Arguments>(arguments)...);
        dialog->hide();
        Dialog* created = dialog.get();
        dialogs_.push_back(std::move(dialog));
        return created;
    }

    // The dialog of this type, or nullptr when it was never created or is already freed.
    template <class Dialog> Dialog* Find() const {
        for (const auto& dialog : dialogs_) {
            if (auto* found = dynamic_cast<Dialog*>(dialog.get())) {
                return found;
            }
        }
        return nullptr;
    }

    void FreeInCreationOrder() {
        for (auto& dialog : dialogs_) {
            dialog.reset();
        }
        dialogs_.clear();
    }

private:
    std::vector<std::unique_ptr<QWidget>> dialogs_;
};

} // namespace joltscope

#pragma once

#include "frontend/NodeItem.h"

namespace orvak {

// A text field. Qt does the editing; each edit goes through Input, and the field then shows what the game made of it.
class FieldItem final : public NodeItem {
    Q_OBJECT

public:
    FieldItem(Canvas& canvas, TextField& field);

    void TakeKeyboard();

private Q_SLOTS:
    void Edited();
    void Accepted();

private:
    bool Refresh(Seconds) override;
    void ShowText();

    TextField& field;
    std::unique_ptr<QQuickItem> editor;
    std::string shown;
};

}  // namespace orvak

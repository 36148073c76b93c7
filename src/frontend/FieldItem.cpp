#include "frontend/FieldItem.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlComponent>

#include "frontend/Fonts.h"
#include "frontend/QtTypes.h"

namespace orvak {
namespace {

constexpr int NormalEcho = 0, PasswordEcho = 2;  // of TextInput's echo modes

}  // namespace

FieldItem::FieldItem(Canvas& canvas, TextField& field) : NodeItem(canvas, field), field(field) {
    const TextStyle& style = field.Rules.Style;
    const Qt::Alignment alignment = style.Alignment == Align::Center ? Qt::AlignHCenter
                                    : style.Alignment == Align::End  ? Qt::AlignRight
                                                                     : Qt::AlignLeft;
    const Qt::InputMethodHints hints = field.Rules.DigitsOnly ? Qt::InputMethodHints(Qt::ImhDigitsOnly)
                                       : field.Rules.Secret
                                           ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase
                                           : Qt::InputMethodHints(Qt::ImhNoPredictiveText);
    QQmlComponent component(&canvas.Qml(), QUrl("qrc:/Field.qml"));
    editor.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties({
        {"color", ToQt(style.Ink)},
        {"horizontalAlignment", alignment.toInt()},
        {"inputMethodHints", static_cast<int>(hints)},
        // A password's editor shows dots, and copies nothing to the clipboard.
        {"echoMode", field.Rules.Secret ? PasswordEcho : NormalEcho},
        // One more than the game keeps, so that a paste that is too long still reads as too long, without the editor
        // ever holding much more.
        {"maximumLength", field.Rules.MaxLength > 0 ? static_cast<int>(field.Rules.MaxLength + 1) : 0x7fffffff},
        {"placeholder", ToQt(field.Rules.Placeholder)},
    })));
    if (!editor) {
        qWarning("Text can't be entered: %s", qUtf8Printable(component.errorString()));
        editor = std::make_unique<QQuickItem>();
    }
    editor->setParentItem(this);
    connect(editor.get(), SIGNAL(textEdited()), this, SLOT(Edited()));
    connect(editor.get(), SIGNAL(accepted()), this, SLOT(Accepted()));
}

void FieldItem::TakeKeyboard() {
    editor->forceActiveFocus();
    QGuiApplication::inputMethod()->show();
    canvas.Touch(field);
}

void FieldItem::Edited() {
    shown = editor->property("text").toString().toStdString();
    canvas.GetScene().GetInput().Type(field, shown);
    ShowText();
}

void FieldItem::Accepted() {
    canvas.GetScene().GetInput().Submit(field);
}

// While it has the keyboard it is looked at every frame, to let go when something comes to cover it.
bool FieldItem::Refresh(Seconds) {
    TextStyle style = field.Rules.Style;
    style.Size *= canvas.PixelsPerUnit();
    style.Spacing *= canvas.PixelsPerUnit();
    editor->setProperty("font", FontFor(style));
    const QRect box = canvas.Pixels(Padded());
    editor->setPosition(box.topLeft());
    editor->setSize(box.size());
    ShowText();

    if (editor->hasFocus() && !canvas.GetScene().GetInput().CanReach(field)) editor->setFocus(false);
    return editor->hasFocus();
}

void FieldItem::ShowText() {
    if (shown == field.Text()) return;
    shown = field.Text();
    editor->setProperty("text", ToQt(shown));
}

}  // namespace orvak

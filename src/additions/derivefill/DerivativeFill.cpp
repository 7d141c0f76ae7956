#include "derivefill/DerivativeFill.h"

#include "derive/Derivative.h"
#include "mainwindow/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

// Right of the first row of fields, left of the help button; the text below
// the last field, across the page.
constexpr QRect ButtonPlace(328, 12, 106, 28);
constexpr QRect StatusPlace(16, 146, 449, 14);

// A page's fields f(x), f'(x) and f''(x), and the prefix of the names of its
// button and text.
struct TDerivativeFields {
    QLineEdit *F, *First, *Second;
    QString Name;
};

// Says beside the fields what came of the derivatives of `both`: why the
// fields were left, or where the derivatives filled in do not hold.
void Tell(const TDerivatives& both, QLabel* status) {
    QString text;
    if (!both.First.Found() || !both.Second.Found()) {
        const std::string& reason = both.First.Found() ? both.Second.Reason : both.First.Reason;
        text = QCoreApplication::translate("FieldChecks", "f'(x) и f''(x) не изменены. %1")
                   .arg(QString::fromStdString(reason));
    } else {
        text = QString::fromStdString(both.First.Note.empty() ? both.Second.Note : both.First.Note);
    }
    // One line below the fields; the whole text in the tooltip.
    status->setText(
        status->fontMetrics().elidedText(text, Qt::ElideRight, status->contentsRect().width()));
    SetPlainToolTip(status, text);
}

// Fills f'(x) and f''(x) from f(x), or tells why not and leaves them.
void Fill(const TDerivativeFields& fields, QLabel* status) {
    const TDerivatives both = DeriveTwice(fields.F->text().toStdString());
    if (both.First.Found() && both.Second.Found()) {
        fields.First->setText(QString::fromStdString(both.First.Text));
        fields.Second->setText(QString::fromStdString(both.Second.Text));
    }
    Tell(both, status);
}

// Puts the button and its text on the page of `fields`.
void AddFillButton(const TDerivativeFields& fields) {
    QWidget* page = fields.First->parentWidget();
    auto* button = new QPushButton(page);
    button->setObjectName(fields.Name + "Button");
    button->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    KeepWords(button, [button] {
        SetButtonText(button, QCoreApplication::translate("FieldChecks", "f', f'' по f(x)"));
        button->setAccessibleName(
            QCoreApplication::translate("FieldChecks", "Найти f'(x) и f''(x) по f(x)"));
        SetPlainToolTip(button, QCoreApplication::translate(
                                    "FieldChecks", "Вписать в поля производные f(x) (Ctrl+D)"));
    });
    // Enter keeps going to the window's own default button.
    button->setAutoDefault(false);
    button->setGeometry(ButtonPlace);

    auto* status = new QLabel(page);
    status->setObjectName(fields.Name + "Status");
    status->setTextFormat(Qt::PlainText);
    status->setGeometry(StatusPlace);
    QFont font = status->font();
    font.setPixelSize(11);
    status->setFont(font);

    // The f(x) of the last press, so that its text follows a change of language.
    auto derivedFrom = std::make_shared<std::optional<std::string>>();
    KeepWords(status, [status, derivedFrom] {
        status->setAccessibleName(
            QCoreApplication::translate("FieldChecks", "Почему производные не найдены"));
        if (*derivedFrom)
            Tell(DeriveTwice(**derivedFrom), status);
    });
    QObject::connect(button, &QPushButton::clicked, status, [fields, status, derivedFrom] {
        *derivedFrom = fields.F->text().toStdString();
        Fill(fields, status);
    });
}

} // namespace

void AttachDerivativeFill() {
    const TForm1::TPageFields& tangent = Form1->Fields(TMethod::Tangent);
    const TForm1::TPageFields& combined = Form1->Fields(TMethod::Combined);
    AddFillButton({tangent.F, tangent.DF, tangent.D2F, QStringLiteral("derive")});
    AddFillButton({combined.F, combined.DF, combined.D2F, QStringLiteral("combinedDerive")});
}

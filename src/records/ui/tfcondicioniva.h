#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;

namespace tenvora {

// "Condición frente al IVA": one of the four tax conditions for a person,
// chosen when a document needs it or from the person editor.
class TFCondicionIVA : public QDialog {
    Q_OBJECT
public:
    TFCondicionIVA(const QString &nombrePersona, const QString &actual, QWidget *padre = nullptr);

    // The ticked condition; empty when none is ticked.
    QString condicion() const;
    void fijarCondicion(const QString &condicion);

    // Shows the picker; the chosen text, or empty when cancelled.
    static QString elegir(QWidget *padre, const QString &nombrePersona, const QString &actual = {});

private:
    QButtonGroup *m_opciones = nullptr;
};

}  // namespace tenvora

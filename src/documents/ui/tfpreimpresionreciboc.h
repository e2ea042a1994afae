#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace tenvora {

class GrupoTasasRecibo;
class ImpresionRecibo;

// "Impresion Recibo T2": the fields a pre-printed receipt will print,
// editable before it prints, with the taxes. "Aceptar" leaves them in the
// receipt's dialog state.
class TFPreImpresionReciboC : public QDialog {
    Q_OBJECT
public:
    explicit TFPreImpresionReciboC(ImpresionRecibo &impresion, QWidget *padre = nullptr);

    QLineEdit *campo(const QString &titulo) const;  // "Señor (es):", "Total:", "Fecha:"...
    QPlainTextEdit *detalle() const { return m_detalle; }
    QCheckBox *actualizarFecha() const { return m_actualizarFecha; }
    GrupoTasasRecibo *tasas() const { return m_tasas; }

    void aceptar();

private:
    ImpresionRecibo &m_impresion;
    std::vector<std::pair<QString, QLineEdit *>> m_campos;
    QPlainTextEdit *m_detalle = nullptr;
    QCheckBox *m_actualizarFecha = nullptr;
    GrupoTasasRecibo *m_tasas = nullptr;
};

}  // namespace tenvora

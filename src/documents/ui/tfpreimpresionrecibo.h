#pragma once

#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

namespace tenvora {

class GrupoTasasRecibo;
class ImpresionRecibo;

// "Impresión Recibo": what a provisional (T1) receipt will print, editable
// before it prints: the copies, the taxes, the notes and the receipt text.
// "Aceptar" leaves the fields in the receipt's dialog state.
class TFPreImpresionRecibo : public QDialog {
    Q_OBJECT
public:
    explicit TFPreImpresionRecibo(ImpresionRecibo &impresion, QWidget *padre = nullptr);

    QCheckBox *original() const { return m_original; }
    QCheckBox *duplicado() const { return m_duplicado; }
    QCheckBox *actualizarFecha() const { return m_actualizarFecha; }
    QPlainTextEdit *texto() const { return m_texto; }
    QPlainTextEdit *notas() const { return m_notas; }
    GrupoTasasRecibo *tasas() const { return m_tasas; }

    void aceptar();

private:
    ImpresionRecibo &m_impresion;
    QCheckBox *m_original = nullptr;
    QCheckBox *m_duplicado = nullptr;
    QPlainTextEdit *m_notas = nullptr;
    QCheckBox *m_guardarNotas = nullptr;
    QPlainTextEdit *m_texto = nullptr;
    QCheckBox *m_actualizarFecha = nullptr;
    GrupoTasasRecibo *m_tasas = nullptr;
};

}  // namespace tenvora

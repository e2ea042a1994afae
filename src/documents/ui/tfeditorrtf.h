#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QFontComboBox;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace tenvora {

class Membretes;

// "Editor RTF": the letterhead editor. Font, size, colour, bold, italic and
// underline apply to the selection; the alignment buttons to the paragraph.
// "Aceptar" leaves the document as RTF in resultado(); "Cancelar" leaves it
// empty, and callers store only a non-empty result.
class TFEditorRTF : public QDialog {
    Q_OBJECT
public:
    static const QStringList &tamanios();  // "8" .. "72"

    explicit TFEditorRTF(const QString &rtf, QWidget *padre = nullptr);

    QString resultado() const { return m_resultado; }
    QTextEdit *editor() const { return m_editor; }

    // Opens the editor on the RTF; the edited RTF, or empty when cancelled.
    static QString AbrirEditorRTFYCargarMembrete(const QString &rtf, QWidget *padre = nullptr);
    // Edits one stored letterhead and stores the result unless cancelled.
    static bool ModificarMembrete(const Membretes &membretes, const QString &columna, QWidget *padre = nullptr);

    // What the toolbar does, callable without the mouse.
    void aplicarFamilia(const QString &familia);
    void aplicarTamanio(double puntos);
    void aplicarColor(const QColor &color);
    void aplicarNegrita(bool activa);
    void aplicarItalica(bool activa);
    void aplicarSubrayado(bool activo);
    void aplicarAlineacion(Qt::Alignment alineacion);
    void aceptar();
    void cancelar();

private:
    void combinar(const QTextCharFormat &formato);
    void mostrarFormato(const QTextCharFormat &formato);
    void elegirColor();

    QTextEdit *m_editor = nullptr;
    QFontComboBox *m_familia = nullptr;
    QComboBox *m_tamanio = nullptr;
    QToolButton *m_negrita = nullptr;
    QToolButton *m_italica = nullptr;
    QToolButton *m_subrayado = nullptr;
    QString m_resultado;
};

}  // namespace tenvora

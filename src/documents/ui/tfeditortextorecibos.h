#pragma once

#include "documents/plantillasrecibo.h"

#include <QDialog>

#include <map>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace tenvora {

class Avisador;

// "Editor Texto Recibo": one receipt template with the list of variables
// beside it (a double click puts one at the caret) and the pre-made texts,
// of which only the edited template's button is enabled.
class TFEditorTextoRecibos : public QDialog {
    Q_OBJECT
public:
    TFEditorTextoRecibos(PlantillaRecibo plantilla, const QString &texto, QWidget *padre = nullptr,
                         Avisador *avisador = nullptr);
    ~TFEditorTextoRecibos() override;

    // Opens the editor on the template's text; the edited text once
    // accepted, nothing when cancelled.
    static std::optional<QString> editar(PlantillaRecibo plantilla, const QString &texto, QWidget *padre = nullptr);

    QString texto() const;
    QPlainTextEdit *editor() const { return m_texto; }
    QTableWidget *variables() const { return m_variables; }
    QPushButton *botonPrearmado(PlantillaRecibo plantilla) const { return m_botones.at(plantilla); }

    // The list's double click: the variable of that row into the caret's line.
    void insertarVariable(int fila);
    // A pre-made button: asks, then replaces the whole text.
    void cargarPrearmado(PlantillaRecibo plantilla);

private:
    QWidget *crearGrupoPrearmados();

    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QPlainTextEdit *m_texto = nullptr;
    QTableWidget *m_variables = nullptr;
    std::map<PlantillaRecibo, QPushButton *> m_botones;
};

}  // namespace tenvora

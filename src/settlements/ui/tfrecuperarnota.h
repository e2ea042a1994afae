#pragma once

#include "settlements/modelorecuperarnota.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

namespace tenvora {

// The earlier-notes dialog "Recuperar Nota Anterior": the contract's rows
// with a typed note of the kind asked for; "Usar Nota Seleccionada" closes
// accepted with the selected note, "Cancelar" copies nothing.
class TFRecuperarNota : public QDialog {
    Q_OBJECT
public:
    explicit TFRecuperarNota(ModeloRecuperarNota modelo, QWidget *padre = nullptr);

    const ModeloRecuperarNota &modelo() const { return m_modelo; }
    QString nota() const { return m_modelo.notaSeleccionada(); }
    QListWidget *lista() const { return m_lista; }

private:
    ModeloRecuperarNota m_modelo;
    QListWidget *m_lista = nullptr;
    QPlainTextEdit *m_texto = nullptr;
};

}  // namespace tenvora

/*
 * Declares the first-run wizard window, which owns its BienvenidaModelo and keeps the line edits
 * whose text it copies into that model; the accessors give out the model, some fields and both
 * buttons.
 */
#pragma once

#include "shell/bienvenidamodelo.h"

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace tenvora {

class Avisador;

// "Bienvenida": the first-run wizard. The pages and what they store are
// BienvenidaModelo's; this window shows them and copies the fields in.
class TFBienvenida : public QDialog {
    Q_OBJECT
public:
    TFBienvenida(BaseDatos &db, const ConfiguracionLocal &ini, Avisador &avisador, QWidget *padre = nullptr);

    const BienvenidaModelo &modelo() const { return m_modelo; }

    void siguiente();
    void atras();

    QLineEdit *campoEmpresa() const { return m_empresa; }
    QLineEdit *campoPais() const { return m_pais; }
    // n runs from 1 to 10; value returns nullptr for any n outside that range.
    QLineEdit *campoImpuesto(int n) const { return m_impuestos.value(n - 1); }
    QPushButton *botonSiguiente() const { return m_siguiente; }
    QPushButton *botonAtras() const { return m_atras; }

private:
    QWidget *paginaDatos();
    QWidget *paginaImpuestos();
    QWidget *paginaInformativa(const QString &titulo, const QString &texto);
    void copiarCampos();
    void mostrarPagina();

    // Constructed first in the initializer list; the page builders read its data and tax names.
    BienvenidaModelo m_modelo;
    Avisador &m_avisador;
    QStackedWidget *m_paginas;
    QLabel *m_paso;
    QPushButton *m_atras;
    QPushButton *m_siguiente;
    QLineEdit *m_empresa = nullptr;
    QLineEdit *m_localidad = nullptr;
    QLineEdit *m_provincia = nullptr;
    QLineEdit *m_pais = nullptr;
    QLineEdit *m_telefono = nullptr;
    QLineEdit *m_email = nullptr;
    // Ten edits, index n - 1 for tax n, filled by paginaImpuestos.
    QList<QLineEdit *> m_impuestos;
};

}  // namespace tenvora

#pragma once

#include "settlements/recibosemitidos.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;

// The tab " Recibos Emitidos " of the contract screen: the printed receipt
// files of the contract for the tenant or the owner, sortable by any column
// (a second click reverses), with the buttons to open a file, show it in the
// file manager, copy it to the clipboard or delete it. A view over
// ModeloRecibosEmitidos; the files are read when the tab is first shown.
class ListaRecibosEmitidos : public QWidget {
    Q_OBJECT
public:
    enum Columna { FechaEmision, Periodo, NroRecibo, Archivo, Ruta, ClaveOrden };

    ListaRecibosEmitidos(BaseDatos &db, qint64 idcontrato, const QString &carpetaRecibos = {}, QWidget *padre = nullptr,
                         Avisador *avisador = nullptr);
    ~ListaRecibosEmitidos() override;

    // Reads the files again and shows the chosen party's list.
    void cargar();
    void mostrar(int para);
    int paraMostrado() const { return m_para; }

    // The selected file's full path; empty without a selection.
    QString rutaSeleccionada() const;
    void abrirPdf();
    void verEnCarpeta();
    void copiarAlPortapapeles();
    void borrarRecibo();

    // How files and folders are opened (the system's default program unless a test says otherwise).
    void fijarAbrirUrl(std::function<bool(const QUrl &)> abrir) { m_abrirUrl = std::move(abrir); }

    QTableView *tabla() const { return m_tabla; }
    QRadioButton *opcion(int para) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    ModeloRecibosEmitidos m_modelo;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    std::function<bool(const QUrl &)> m_abrirUrl;
    bool m_cargado = false;
    int m_para = ModeloRecibosEmitidos::Inquilino;

    QLabel *m_espera = nullptr;
    QRadioButton *m_inquilino = nullptr;
    QRadioButton *m_propietario = nullptr;
    QTableView *m_tabla = nullptr;
    QStandardItemModel *m_filas = nullptr;
};

}  // namespace tenvora

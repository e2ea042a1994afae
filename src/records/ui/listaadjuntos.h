#pragma once

#include "records/adjuntoscontrato.h"
#include "core/ui/ejecutardialogo.h"

#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QStandardItemModel;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;

// The tab " Archivos / Adjuntos " of the contract screen: the contract's
// attachments with kind and size (grey when the file is gone), "Agregar
// Archivo", and a pop-up menu to open, copy or delete the selected one. A
// view over AdjuntosContrato; the caption of its tab follows the count.
class ListaAdjuntos : public QWidget {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over this list when null
        QString carpetaAdjuntos;       // the office's "adjuntos" folder when empty
        // Opens a file with the desktop's default program.
        std::function<bool(const QUrl &)> abrirUrl;
        // The file to attach; a file dialog when empty. Empty text: cancelled.
        std::function<QString()> elegirArchivo;
    };

    ListaAdjuntos(BaseDatos &db, qint64 idcontrato, QWidget *padre, Opciones opciones);
    ~ListaAdjuntos() override;

    static inline const QString kSinArchivo = QStringLiteral("El archivo no existe.\rArchivo: ");

    void cargar();
    const std::vector<FilaAdjunto> &adjuntos() const { return m_adjuntos; }
    QString titulo() const { return AdjuntosContrato::tituloSolapa(static_cast<int>(m_adjuntos.size())); }
    QTableView *tabla() const { return m_tabla; }
    QStandardItemModel *filas() const { return m_filas; }
    QMenu *menu();
    QAction *accion(const QString &texto) const;

    void seleccionar(int fila);
    void agregarArchivo();
    void abrirArchivo();
    void copiarAlPortapapeles();
    void borrarArchivo();

Q_SIGNALS:
    // The list changed: the screen's tab caption follows it.
    void cambiada(const QString &titulo);

private:
    const FilaAdjunto *seleccionado() const;

    BaseDatos &m_db;
    qint64 m_idcontrato;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    AdjuntosContrato m_adjuntosContrato;
    std::vector<FilaAdjunto> m_adjuntos;

    QTableView *m_tabla = nullptr;
    QStandardItemModel *m_filas = nullptr;
    QMenu *m_menu = nullptr;
};

}  // namespace tenvora

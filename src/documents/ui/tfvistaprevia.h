#pragma once

#include <QDialog>
#include <QImage>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace tenvora {

class Avisador;
class Documento;

// The print preview: shown maximised, one page at a time, drawn only when it
// is shown, so a long listing opens at once. "Imprimir" asks for a printer,
// "Exportar PDF" for a file name; the caller learns whether it printed.
class TFVistaPrevia : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { AnchoPagina, PaginaEntera, Porcentaje };

    // The document must outlive the window. With no Avisador, messages go to
    // message boxes.
    explicit TFVistaPrevia(const Documento &documento, QWidget *padre = nullptr, Avisador *avisador = nullptr);
    ~TFVistaPrevia() override;

    // Shows the preview maximised and modal (through ejecutar when given,
    // as tests do); true when the user printed.
    static bool mostrar(const Documento &documento, QWidget *padre = nullptr,
                        const std::function<int(QDialog &)> &ejecutar = {});

    bool impreso() const { return m_impreso; }
    int paginaActual() const { return m_pagina; }  // from 0
    int cantidadPaginas() const;
    void irAPagina(int indice);
    void fijarZoom(Zoom zoom, int porcentaje = 100);
    double escala() const;  // screen pixels per millimetre of the page shown
    const QImage &imagenActual() const { return m_imagen; }

    // What the buttons do once the printer or the file is chosen.
    bool imprimirEn(QPrinter &printer);
    bool exportarPdf(const QString &archivo);

    // Adds "Exportar CSV", which asks for a file and hands it to exportar
    // (false: the file could not be written).
    void permitirExportarCsv(std::function<bool(const QString &archivo)> exportar);
    bool exportarCsv(const QString &archivo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void imprimir();
    void exportar();
    void dibujar();
    void actualizarBotones();

    const Documento &m_documento;
    Avisador *m_avisador;
    std::unique_ptr<Avisador> m_avisadorPropio;
    int m_pagina = 0;
    Zoom m_zoom = Zoom::AnchoPagina;
    int m_porcentaje = 100;
    bool m_impreso = false;
    QImage m_imagen;
    std::function<bool(const QString &)> m_exportarCsv;

    QScrollArea *m_area = nullptr;
    QLabel *m_lienzo = nullptr;
    QLabel *m_numero = nullptr;
    QComboBox *m_zoomLista = nullptr;
    QToolButton *m_primera = nullptr;
    QToolButton *m_anterior = nullptr;
    QToolButton *m_siguiente = nullptr;
    QToolButton *m_ultima = nullptr;
};

}  // namespace tenvora

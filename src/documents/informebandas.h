#pragma once

#include "documents/documento.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

class QTextDocument;

namespace tenvora {

// The office's standard header of listings and reports: logo and general
// letterhead side by side, then the report's title and subtitle.
struct EncabezadoInforme {
    QImage logo;                              // null: no logo
    std::shared_ptr<QTextDocument> membrete;  // null or empty: no letterhead
    QString titulo;
    QString subtitulo;
    double margenIzquierdoMm = 10;
    double margenArribaMm = 10;

    // The logo file of the office folder ("logo_membrete.bmp"); a missing or
    // unreadable file gives a null image.
    static QImage logoDeLaOficina();
};

// The logo and the letterhead of a header side by side, measured once for a
// width and drawn on every page that needs them (reports, cards).
class LogoYMembrete {
public:
    LogoYMembrete() = default;
    LogoYMembrete(const EncabezadoInforme &encabezado, double anchoMm, double altoMaximoMembreteMm);

    // 0 when there is neither.
    double altoMm() const { return std::max(m_altoLogoMm, m_altoMembreteMm); }
    void pintar(Pagina &pagina, double xMm, double yMm) const;

private:
    QImage m_logo;
    std::shared_ptr<QTextDocument> m_membrete;
    double m_anchoMm = 0;
    double m_altoLogoMm = 0;
    double m_anchoLogoMm = 0;
    double m_altoMembreteMm = 0;
};

struct ColumnaInforme {
    QString titulo;  // '\n' splits a caption over two lines ("Inmueble\nCarpeta")
    double anchoMm = 30;
    Qt::Alignment alineacion = Qt::AlignLeft;
    bool sumar = false;  // used by listings that total the column
};

// The rows of a banded report, read when a page is drawn. A cell's text may
// hold several lines ('\n'); a row is as tall as its tallest cell.
class FuenteInforme {
public:
    virtual ~FuenteInforme() = default;

    virtual int cantidadFilas() const = 0;
    virtual QStringList celdas(int fila) const = 0;
    // Lines of the row's tallest cell. Sources with many rows answer it
    // without building the cells: pagination asks it of every row.
    virtual int lineasFila(int fila) const;

    // Consecutive rows with the same key form a group, opened by a header
    // line with the key and closed by pieGrupo's cells when there are any.
    virtual bool agrupada() const { return false; }
    virtual QString grupo(int fila) const;
    virtual QStringList pieGrupo(int desde, int hasta) const;
    // The summary band after the last row (totals); empty for none.
    virtual QStringList resumen() const { return {}; }
};

// Wide reports (a dozen amount columns) lie on their side.
inline constexpr QSizeF kPapelA4ApaisadoMm{297.0, 210.0};

struct OpcionesInforme {
    QSizeF papelMm = kPapelA4Mm;
    FuenteTexto fuenteDetalle{QStringLiteral("Arial"), 8.5};
    bool sombrearAlternadas = true;
    double margenDerechoMm = 10;
    double margenAbajoMm = 10;
    double altoMaximoMembreteMm = 35;
};

// A banded report: on every page the standard header and the column
// captions, then detail rows, group headers and footers, the summary band at
// the end and "Página N de M" at the foot. Pagination only measures rows
// (line counts times the line height), so it is cheap for thousands of
// pages; each page's elements are built when the page is asked for.
class InformeBandas : public Documento {
public:
    InformeBandas(EncabezadoInforme encabezado, std::vector<ColumnaInforme> columnas,
                  std::shared_ptr<const FuenteInforme> fuente, OpcionesInforme opciones = {});

    int cantidadPaginas() const override { return static_cast<int>(m_paginas.size()); }
    Pagina pagina(int indice) const override;
    QSizeF tamanioPaginaMm() const override { return m_opciones.papelMm; }

    // First and last detail row of a page; -1, -1 when it holds none.
    std::pair<int, int> filasDePagina(int indice) const;

    enum class TipoBanda : quint8 { Detalle, CabeceraGrupo, PieGrupo, Resumen };

private:
    struct Banda {
        TipoBanda tipo;
        int fila;   // detail row, or first row of the group
        int hasta;  // last row of the group (PieGrupo)
        float yMm;  // top, from the top of the page's body
        float altoMm;
    };

    void paginar();
    double altoFilaMm(int lineas) const;
    void pintarEncabezado(Pagina &pagina) const;
    void pintarCeldas(Pagina &pagina, const QStringList &celdas, double y, double alto,
                      const FuenteTexto &fuente) const;

    EncabezadoInforme m_encabezado;
    std::vector<ColumnaInforme> m_columnas;
    std::vector<double> m_xColumnas;  // left edge of each column, mm
    std::shared_ptr<const FuenteInforme> m_fuente;
    OpcionesInforme m_opciones;
    FuenteTexto m_fuenteCabecera;

    double m_altoLineaMm = 0;
    LogoYMembrete m_logoYMembrete;
    double m_yCabeceraColumnasMm = 0;
    double m_yCuerpoMm = 0;
    double m_yPieMm = 0;

    std::vector<Banda> m_bandas;
    std::vector<int> m_paginas;  // first band of each page
};

}  // namespace tenvora

#pragma once

#include "documents/pagina.h"

#include <QString>

#include <vector>

namespace tenvora {

// Something printable: a number of pages, each built when it is asked for,
// so a long report only lays out the pages that are shown or printed.
class Documento {
public:
    virtual ~Documento() = default;

    virtual int cantidadPaginas() const = 0;
    // Page 0 .. cantidadPaginas() - 1. An index out of range gives an empty page.
    virtual Pagina pagina(int indice) const = 0;
    virtual QSizeF tamanioPaginaMm() const { return kPapelA4Mm; }
    // Shown as the preview's caption and the print job's name.
    virtual QString titulo() const { return m_titulo; }
    void setTitulo(const QString &titulo) { m_titulo = titulo; }

private:
    QString m_titulo;
};

// A document whose few pages are built up front (receipts, cards).
class DocumentoPaginas : public Documento {
public:
    explicit DocumentoPaginas(QString titulo = {}, QSizeF tamanioMm = kPapelA4Mm);

    Pagina &agregarPagina();
    int cantidadPaginas() const override { return static_cast<int>(m_paginas.size()); }
    Pagina pagina(int indice) const override;
    QSizeF tamanioPaginaMm() const override { return m_tamanioMm; }

private:
    QSizeF m_tamanioMm;
    std::vector<Pagina> m_paginas;
};

}  // namespace tenvora

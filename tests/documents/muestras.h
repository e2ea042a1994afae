#pragma once

#include "documents/documento.h"
#include "documents/exportadorpdf.h"

#include <QStringList>

namespace tenvora::prueba {

// Every text a document draws, page after page.
inline QStringList textosDe(const Documento &documento)
{
    QStringList textos;
    for (int p = 0; p < documento.cantidadPaginas(); ++p)
        textos << documento.pagina(p).textos();
    return textos;
}

// TENVORA_MUESTRAS=<folder> keeps PDFs of the printouts to look at.
inline void guardarPdf(const Documento &documento, const QString &nombre)
{
    if (const QString muestras = qEnvironmentVariable("TENVORA_MUESTRAS"); !muestras.isEmpty())
        ExportadorPdf::escribir(documento, muestras + QLatin1Char('/') + nombre + QStringLiteral(".pdf"));
}

}  // namespace tenvora::prueba

#pragma once

#include "core/tablalista.h"
#include "documents/informebandas.h"

#include <memory>

namespace tenvora {

class BaseDatos;

// A report or listing as the preview offers it: the pages of its banded
// report, and the table its "Exportar CSV" writes for a spreadsheet.
class InformeTabular : public Documento {
public:
    InformeTabular(std::unique_ptr<InformeBandas> informe, TablaLista tabla);

    int cantidadPaginas() const override { return m_informe->cantidadPaginas(); }
    Pagina pagina(int indice) const override { return m_informe->pagina(indice); }
    QSizeF tamanioPaginaMm() const override { return m_informe->tamanioPaginaMm(); }
    QString titulo() const override { return m_informe->titulo(); }

    const InformeBandas &informe() const { return *m_informe; }
    const TablaLista &tabla() const { return m_tabla; }
    // The table as a semicolon file (the lists' CSV export); false when it
    // cannot be written.
    bool exportarCsv(const QString &archivo) const;

private:
    std::unique_ptr<InformeBandas> m_informe;
    TablaLista m_tabla;
};

// What a listing shows instead of an empty preview.
inline const QString kNoHayInformacion = QStringLiteral("No hay información para mostrar");

// The office's header for the reports and listings: logo, general
// letterhead and title, with the print margins of this workstation
// (MargenIzquierdoImpresion, MargenArribaImpresion, 10 mm when missing).
EncabezadoInforme EncabezadoInformeOficina(BaseDatos &db, const QString &titulo);

// A spreadsheet table whose columns have these captions, all shown.
TablaLista TablaConTitulos(const QStringList &titulos);

}  // namespace tenvora

#pragma once

#include "documents/informebandas.h"

namespace tenvora {

class BaseDatos;

// The standard header of the office's listings: the logo of the office
// folder and the general letterhead (membrete1), with the report's title and
// subtitle. A letterhead that cannot be read leaves the header without it.
EncabezadoInforme EncabezadoDeLaOficina(BaseDatos &db, const QString &titulo, const QString &subtitulo = {});

// The same within this workstation's print margins (MargenIzquierdoImpresion,
// MargenArribaImpresion; 10 mm when not set), as listings and reports print.
EncabezadoInforme EncabezadoImpresoDeLaOficina(BaseDatos &db, const QString &titulo, const QString &subtitulo = {});

}  // namespace tenvora

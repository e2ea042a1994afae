#pragma once

#include "invoicing/comprobantee.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace tenvora {

// AFIP's sales information files (RG 3685, "Régimen de Información de
// Compras y Ventas"): one fixed-width record per voucher in the sales file
// (266 characters) and one in the rates file (62), each ended by CR LF, in
// Windows-1252. Numbers are right-aligned and zero-filled, texts
// left-aligned and blank-filled; amounts are written with two decimals and
// without separators.
//
// A text longer than its field is cut to the field's width, so every voucher
// reaches the file; a number that does not fit leaves its voucher out with
// a message naming the field. C vouchers and RG 4004 vouchers are left out
// of both files.
struct LibroIvaVentas {
    QByteArray ventas;
    QByteArray alicuotas;
    int registros = 0;
    QStringList mensajes;
};

LibroIvaVentas generarLibroIvaVentas(const QList<TComprobanteE> &comprobantes);

}  // namespace tenvora

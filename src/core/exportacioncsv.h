#pragma once

#include "core/tablalista.h"

namespace tenvora {

// Exports of a list to a semicolon file for a spreadsheet: a line of column
// captions, then one line per row, every field followed by ";". Numbers get a
// comma as decimal separator. A field holding ";", a double quote or a line
// break is quoted, inner quotes doubled, so it stays one field. Each returns
// false when the file cannot be written.

// Visible columns (ancho > 0); a value that reads as a number is converted.
bool ExportarListaCSV(const TablaLista &lista, const QString &archivo);
// Every column; the columns marked numerica are converted, empty as 0.
bool ExportarListaCSVColumnasNumericas(const TablaLista &lista, const QString &archivo);
// The first column and exactly 31 more per row (one per day of a month).
bool ExportarListaCSVAnchoFijo(const TablaLista &lista, const QString &archivo);
// Visible columns, each showing the row value its etiqueta names; every value converted.
bool ExportarListaCSVMapeada(const TablaLista &lista, const QString &archivo);
// A data grid: visible columns, fields separated by ";" (none after the
// last); captions as they are, every value between double quotes with its
// own quotes doubled, and a null text (a NULL value) as an empty field.
bool ExportarGrillaCSV(const TablaLista &lista, const QString &archivo);

// What the user is told when an export cannot write its file.
QString TextoNoSePudoEscribir(const QString &archivo);

}  // namespace tenvora

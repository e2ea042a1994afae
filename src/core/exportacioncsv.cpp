/*
 * Writes a TablaLista as a semicolon-separated text for a spreadsheet. Most exports only choose
 * column indices and a value function, and hand them to escribir, which builds a caption line and
 * one line per row through agregarLinea. codificarParaPlanilla then turns the finished text into
 * bytes, and GuardarBytesEnArchivo writes them. ExportarGrillaCSV builds its own lines, with a
 * different quoting rule and no separator after the last field, but encodes and writes the same
 * way.
 */
#include "core/exportacioncsv.h"

#include "core/archivos.h"
#include "core/numeros.h"
#include "core/textos.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>

namespace tenvora {

namespace {

// Last column index of the fixed-width export; the loop runs from 0 to it inclusive, so it writes
// 32 columns.
constexpr int kValoresAnchoFijo = 31;

QString comoNumero(const QString &valor)
{
    // Replaces every dot, not only a decimal one: "1234.50" becomes "1234,50".
    return QString(valor).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString siEsNumero(const QString &valor)
{
    // A text that is neither a real nor a whole number to EsNumeroReal and EsNumeroEntero passes
    // unchanged.
    return (EsNumeroReal(valor) || EsNumeroEntero(valor)) ? comoNumero(valor) : valor;
}

QString campo(const QString &valor)
{
    // Any one of these characters forces quoting: a;b becomes "a;b", and the text He said "hi"
    // becomes "He said ""hi""".
    static const QString especiales = QStringLiteral(";\"\r\n");
    for (const QChar c : valor) {
        if (especiales.contains(c))
            return QLatin1Char('"') + DuplicarComillas(valor) + QLatin1Char('"');
    }
    return valor;
}

void agregarLinea(QString &texto, const QStringList &campos)
{
    // The last field is also followed by ";", so three fields give "a;b;c;" and then CRLF.
    for (const QString &c : campos)
        texto += campo(c) + QLatin1Char(';');
    texto += QStringLiteral("\r\n");
}

// Spreadsheets on Windows open a file without a byte-order mark as
// Windows-1252, and that is what older lists were. A text with a character
// outside that page goes as UTF-8 with a mark, which they also recognise.
QByteArray codificarParaPlanilla(const QString &texto)
{
    QStringEncoder cp1252("windows-1252");
    if (cp1252.isValid()) {
        const QByteArray bytes = cp1252(texto);
        QStringDecoder vuelta("windows-1252");
        // Both checks must hold, no encoder error and a decode that gives back the same text;
        // otherwise, or when the codec is unavailable, the text falls back to UTF-8.
        if (!cp1252.hasError() && QString(vuelta(bytes)) == texto)
            return bytes;
    }
    // These three bytes are the UTF-8 byte-order mark.
    return QByteArrayLiteral("\xEF\xBB\xBF") + texto.toUtf8();
}

using ValorColumna = std::function<QString(const QStringList &fila, int columna)>;

// Captions and rows of the chosen columns, each value as valorDe gives it.
bool escribir(const TablaLista &lista, const std::vector<int> &columnas, const ValorColumna &valorDe,
              const QString &archivo)
{
    QString texto;
    QStringList titulos;
    for (const int c : columnas)
        titulos << (c < static_cast<int>(lista.columnas.size()) ? lista.columnas[c].titulo : QString());
    agregarLinea(texto, titulos);
    for (const QStringList &fila : lista.filas) {
        QStringList valores;
        for (const int c : columnas)
            valores << valorDe(fila, c);
        agregarLinea(texto, valores);
    }
    return GuardarBytesEnArchivo(archivo, codificarParaPlanilla(texto));
}

std::vector<int> columnasVisibles(const TablaLista &lista)
{
    std::vector<int> visibles;
    for (int c = 0; c < static_cast<int>(lista.columnas.size()); ++c) {
        // A column with width 0 or less counts as hidden and is left out.
        if (lista.columnas[c].ancho > 0)
            visibles.push_back(c);
    }
    return visibles;
}

}  // namespace

bool ExportarListaCSV(const TablaLista &lista, const QString &archivo)
{
    return escribir(lista, columnasVisibles(lista),
                    [](const QStringList &fila, int c) { return siEsNumero(fila.value(c)); }, archivo);
}

bool ExportarListaCSVColumnasNumericas(const TablaLista &lista, const QString &archivo)
{
    std::vector<int> todas;
    for (int c = 0; c < static_cast<int>(lista.columnas.size()); ++c)
        todas.push_back(c);
    return escribir(
        lista, todas,
        [&lista](const QStringList &fila, int c) {
            const QString valor = fila.value(c);
            if (!lista.columnas[c].numerica)
                return valor;
            // A numeric column's empty value is written as "0"; "12.5" becomes "12,5".
            return valor.isEmpty() ? QStringLiteral("0") : comoNumero(valor);
        },
        archivo);
}

bool ExportarListaCSVAnchoFijo(const TablaLista &lista, const QString &archivo)
{
    std::vector<int> columnas;
    for (int c = 0; c <= kValoresAnchoFijo; ++c)
        columnas.push_back(c);
    return escribir(lista, columnas,
                    [](const QStringList &fila, int c) { return siEsNumero(fila.value(c)); }, archivo);
}

bool ExportarListaCSVMapeada(const TablaLista &lista, const QString &archivo)
{
    return escribir(
        lista, columnasVisibles(lista),
        [&lista](const QStringList &fila, int c) { return comoNumero(fila.value(lista.columnas[c].etiqueta)); },
        archivo);
}

bool ExportarGrillaCSV(const TablaLista &lista, const QString &archivo)
{
    const std::vector<int> columnas = columnasVisibles(lista);
    QString texto;
    QStringList titulos;
    for (const int c : columnas)
        titulos << campo(lista.columnas[c].titulo);
    // join puts no ";" after the last caption, unlike agregarLinea.
    texto += titulos.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const QStringList &fila : lista.filas) {
        QStringList valores;
        for (const int c : columnas) {
            const QString valor = fila.value(c);
            // fila.value gives a null text both for a NULL and for an index past the row, and
            // either becomes an empty field; an empty but non-null text becomes "".
            valores << (valor.isNull() ? QString() : QLatin1Char('"') + DuplicarComillas(valor) + QLatin1Char('"'));
        }
        texto += valores.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return GuardarBytesEnArchivo(archivo, codificarParaPlanilla(texto));
}

QString TextoNoSePudoEscribir(const QString &archivo)
{
    return QStringLiteral("No se pudo escribir el archivo ") + archivo;
}

}  // namespace tenvora

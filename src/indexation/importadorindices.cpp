/*
 * Parses a text of date and value lines into checked values and stores the new ones in a series
 * table. leer checks every line before anything is written and throws ErrorConversion on the first
 * fault, naming its line. importar then, inside one immediate transaction, loads the stored dates,
 * inserts the missing ones and counts the stored ones. Resultado::texto turns those counts into
 * the message. Stored values are never updated.
 */
#include "indexation/importadorindices.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "indexation/serieindices.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlQuery>

namespace tenvora {

namespace {

[[noreturn]] void rechazar(int linea, const QString &motivo)
{
    // Gives messages such as "Línea 7: ...", with the 1-based line in the file.
    throw ErrorConversion(QStringLiteral("Línea %1: %2").arg(linea).arg(motivo));
}

QString sinComillas(const QString &campo)
{
    const QString texto = campo.trimmed();
    // The size check keeps a lone quote from counting as both the opening and the closing one; "
    // "3,5" " gives 3,5.
    if (texto.size() >= 2 && texto.startsWith(QLatin1Char('"')) && texto.endsWith(QLatin1Char('"')))
        return texto.mid(1, texto.size() - 2).trimmed();
    return texto;
}

// dd/mm/yyyy or yyyy-mm-dd; an invalid date when it is neither.
QDate fechaDeCampo(const QString &campo)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch m = iso.match(campo);
    if (m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return FechaDeTextoDDMMAAAA(campo);
}

std::optional<double> valorDeCampo(const QString &campo)
{
    static const QRegularExpression numero(QStringLiteral("^[+-]?\\d+([.,]\\d+)?$"));
    if (!numero.match(campo).hasMatch())
        return std::nullopt;
    return QString(campo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

}  // namespace

std::vector<ImportadorIndices::Valor> ImportadorIndices::leer(const QString &texto, TipoIndice tipo)
{
    const DescripcionSerie &serie = Serie(tipo);
    QString limpio = texto;
    // A leading byte order mark is dropped so the header test and the first date see the real
    // first character.
    if (limpio.startsWith(QChar(0xFEFF)))
        limpio.remove(0, 1);
    const QStringList lineas = limpio.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")));
    std::vector<Valor> valores;
    QHash<QString, int> lineaDeFecha;
    bool primera = true;
    for (int i = 0; i < lineas.size(); ++i) {
        // Numbered before blank lines are skipped, so messages match the line numbers of the file.
        const int numero = i + 1;
        const QString linea = lineas.at(i).trimmed();
        if (linea.isEmpty())
            continue;
        // ";" wins whenever the line has one: "01/03/2024;1,5" splits at ";" and keeps the decimal
        // comma, while "2024-03-01,1.5" splits at the first comma.
        const qsizetype corte = linea.contains(QLatin1Char(';')) ? linea.indexOf(QLatin1Char(';'))
                                                                  : linea.indexOf(QLatin1Char(','));
        const QString campoFecha = sinComillas(corte < 0 ? linea : linea.left(corte));
        // Only the first non-blank line can be a header; any later line whose field is not a date
        // is rejected below.
        if (primera && !(campoFecha.size() > 0 && campoFecha.at(0).isDigit())) {
            primera = false;
            continue;  // the header
        }
        primera = false;
        if (corte < 0)
            rechazar(numero, QStringLiteral("falta el separador (\";\" o \",\") entre la fecha y el valor."));
        const QDate fecha = fechaDeCampo(campoFecha);
        if (!fecha.isValid())
            rechazar(numero, QStringLiteral("la fecha \"%1\" no es válida (dd/mm/aaaa o aaaa-mm-dd).").arg(campoFecha));
        if (serie.mensual && fecha.day() != 1)
            rechazar(numero, QStringLiteral("los valores de %1 van con fecha del día 1 de cada mes (\"%2\").")
                                 .arg(serie.nombre, campoFecha));
        const QString campoValor = sinComillas(linea.mid(corte + 1));
        const std::optional<double> valor = valorDeCampo(campoValor);
        if (!valor)
            rechazar(numero, QStringLiteral("el valor \"%1\" no es un número.").arg(campoValor));
        // Every series other than IPC needs a value above zero.
        if (tipo != TipoIndice::IPC && *valor <= 0)
            rechazar(numero, QStringLiteral("el valor del índice %1 debe ser mayor que cero.").arg(serie.nombre));
        const QString guardada = FechaGuardada(fecha);
        // Keyed by the stored yyyymmdd text, so 01/03/2024 and 2024-03-01 in the same file
        // collide, and the message names the first line.
        if (lineaDeFecha.contains(guardada))
            rechazar(numero, QStringLiteral("la fecha %1 ya figura en la línea %2.")
                                 .arg(FechaDDMMAAAA(guardada))
                                 .arg(lineaDeFecha.value(guardada)));
        lineaDeFecha.insert(guardada, numero);
        valores.push_back({numero, guardada, *valor});
    }
    // A file with only a header or blank lines is refused.
    if (valores.empty())
        throw ErrorConversion(QStringLiteral("El archivo no tiene valores del índice %1.").arg(serie.nombre));
    return valores;
}

ImportadorIndices::Resultado ImportadorIndices::importar(BaseDatos &db, TipoIndice tipo, const QString &archivo)
{
    QFile file(archivo);
    if (!file.open(QIODevice::ReadOnly))
        throw ErrorConversion(QStringLiteral("No se puede leer el archivo \"%1\".").arg(archivo));
    // The whole file is parsed before the transaction opens, so a malformed line stops the import
    // before any write.
    const std::vector<Valor> valores = leer(QString::fromUtf8(file.readAll()), tipo);

    const QString tabla = Serie(tipo).tabla;
    Resultado r;
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    QHash<QString, double> guardados;
    // Rows come newest id first and QHash::insert replaces, so for a date stored twice the value
    // of the lowest id is the one compared.
    db.recorrer(QStringLiteral("SELECT fecha, valor FROM %1 ORDER BY id DESC").arg(tabla), {},
                [&](const QSqlQuery &q) { guardados.insert(q.value(0).toString(), q.value(1).toDouble()); });
    SentenciaPreparada insertar(db, QStringLiteral("INSERT INTO %1 (fecha, valor) VALUES (?, ?)").arg(tabla));
    for (const Valor &v : valores) {
        const auto guardado = guardados.constFind(v.fecha);
        // A date not stored is inserted; leer already rejected repeated dates, so it cannot come
        // up again in this loop.
        if (guardado == guardados.constEnd()) {
            insertar.ejecutar(QVariantList{v.fecha, v.valor});
            ++r.insertados;
            continue;
        }
        ++r.existentes;
        // Values are compared exactly; a different value is only reported, and the stored row
        // stays as it is.
        if (*guardado != v.valor)
            r.distintos.push_back({v.fecha, *guardado, v.valor});
    }
    // All the inserts are confirmed together, only after every value has been handled.
    transaccion.confirmar();
    return r;
}

QString ImportadorIndices::Resultado::texto() const
{
    QString texto = QStringLiteral("Valores agregados: %1\r\nValores que ya estaban guardados: %2").arg(insertados).arg(existentes);
    if (distintos.empty())
        return texto;
    texto += QStringLiteral("\r\n\r\nEstos valores guardados difieren del archivo y no se modificaron:");
    for (const Distinto &d : distintos)
        texto += QStringLiteral("\r\n%1: guardado %2, en el archivo %3")
                     .arg(FechaDDMMAAAA(d.fecha), TextoValorIndice(d.guardado), TextoValorIndice(d.archivo));
    return texto;
}

}  // namespace tenvora

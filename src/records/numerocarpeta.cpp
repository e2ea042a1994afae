/*
 * Suggests folder numbers for contracts, works out the archive number a displaced folder moves to,
 * and lists the contracts that already use a number. Each function reads contratos.codigo_interno
 * cast to an integer. Manual numbers, 9000 and up, are kept out of the suggestion.
 */
#include "records/numerocarpeta.h"

#include "core/basedatos.h"
#include "records/inmuebles.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

constexpr int kPrimerArchivo = 100000;
constexpr int kPasoArchivo = 10000;
constexpr int kCantidadArchivos = 10;  // 100000 + n up to 190000 + n

}  // namespace

std::optional<int> SugerirNumeroCarpeta(BaseDatos &db)
{
    const QVariant mayor = db.valor(QStringLiteral("SELECT MAX(CAST(codigo_interno AS INTEGER)) FROM contratos "
                                                   "WHERE CAST(codigo_interno AS INTEGER) < :tope"),
                                    {{QStringLiteral(":tope"), kPrimeraCarpetaManual}});
    // No contract below 9000 at all gives 1.
    if (mayor.isNull())
        return 1;
    const int n = mayor.toInt();
    // 8999 is the last automatic number, so nothing is left to suggest.
    if (n >= kPrimeraCarpetaManual - 1)
        return std::nullopt;
    // A largest value below zero still starts the numbering at 1; largest 41 gives 42.
    return n < 0 ? 1 : n + 1;
}

QString NumeroArchivoCarpeta(BaseDatos &db, int n)
{
    Parametros parametros;
    QStringList marcadores;
    for (int i = 0; i < kCantidadArchivos; ++i) {
        const QString nombre = QStringLiteral(":a%1").arg(i);
        marcadores << nombre;
        // Parameters :a0 to :a9 hold n + 100000, n + 110000 ... n + 190000. For n = 123 these are
        // 100123 to 190123.
        parametros.emplace_back(nombre, n + kPrimerArchivo + i * kPasoArchivo);
    }
    const QVariant mayor = db.valor(QStringLiteral("SELECT MAX(CAST(codigo_interno AS INTEGER)) FROM contratos "
                                                   "WHERE CAST(codigo_interno AS INTEGER) IN (") +
                                        marcadores.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                    parametros);
    if (mayor.isNull())
        return QString::number(n + kPrimerArchivo);
    const QString texto = QString::number(mayor.toLongLong());
    // Keeps the first two digits raised by one and the next four unchanged: "110123" becomes "12"
    // + "0123".
    return QString::number(texto.left(2).toInt() + 1) + texto.mid(2, 4);
}

std::vector<ContratoEnCarpeta> ContratosConCarpeta(BaseDatos &db, const QString &codigo, qint64 excluir)
{
    std::vector<ContratoEnCarpeta> contratos;
    std::vector<qint64> inmuebles;
    db.recorrer(QStringLiteral("SELECT id, codigo_interno, fecha_comienzo, fecha_vencimiento, idinmueble FROM contratos "
                               "WHERE codigo_interno = :codigo AND id <> :excluir ORDER BY id"),
                {{QStringLiteral(":codigo"), codigo}, {QStringLiteral(":excluir"), excluir}},
                [&](const QSqlQuery &q) {
                    contratos.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                                         q.value(3).toString(), QString()});
                    // Property ids are gathered here and their addresses are read only after the
                    // query has finished, not inside the callback.
                    inmuebles.push_back(q.value(4).toLongLong());
                });
    for (size_t i = 0; i < contratos.size(); ++i)
        contratos[i].inmueble = ObtenerInmueble(db, inmuebles[i]).value_or(TInmueble()).getDireccionCompleta();
    return contratos;
}

bool EsNumeroCarpeta(const QString &texto)
{
    if (texto.isEmpty())
        return false;
    // Only ASCII 0 to 9 pass; other Unicode digits are rejected.
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

}  // namespace tenvora

/*
 * Reads, saves and deletes e-mail templates in table emails. Every read uses the same column list
 * and turns rows into TEmail through deFila. Single-template reads take the first row or give an
 * empty template. GuardarEmail inserts or updates depending on whether id is 0.
 */
#include "messaging/email.h"

#include "core/basedatos.h"

namespace tenvora {

namespace {

const QString kColumnas = QStringLiteral("SELECT id, idemailssistema, ambito, para, asunto, texto FROM emails ");

TEmail deFila(const Filas &filas, int fila)
{
    TEmail e;
    e.id = filas.valor(fila, QStringLiteral("id")).toLongLong();
    e.idemailssistema = filas.valor(fila, QStringLiteral("idemailssistema")).toInt();
    e.ambito = filas.valor(fila, QStringLiteral("ambito")).toString();
    e.para = filas.valor(fila, QStringLiteral("para")).toString();
    e.asunto = filas.valor(fila, QStringLiteral("asunto")).toString();
    e.texto = filas.valor(fila, QStringLiteral("texto")).toString();
    return e;
}

TEmail primera(const Filas &filas)
{
    // No row gives a default TEmail with id 0, which GuardarEmail would insert as a new template.
    return filas.vacia() ? TEmail() : deFila(filas, 0);
}

}  // namespace

TEmail ObtenerEmailPorId(BaseDatos &db, qint64 id)
{
    return primera(db.consultar(kColumnas + QStringLiteral("WHERE id = :id"), {{QStringLiteral(":id"), id}}));
}

TEmail ObtenerEmailPorIdEmailSistema(BaseDatos &db, EmailSistema sistema)
{
    // ORDER BY id makes the lowest id win when several templates share the same system number.
    return primera(db.consultar(kColumnas + QStringLiteral("WHERE idemailssistema = :id ORDER BY id"),
                                {{QStringLiteral(":id"), static_cast<int>(sistema)}}));
}

std::vector<TEmail> EmailsDeAmbito(BaseDatos &db, const QString &ambito)
{
    // Both sides are lower-cased, so "General" and "general" match.
    const Filas filas = db.consultar(kColumnas + QStringLiteral("WHERE LOWER(ambito) = :ambito ORDER BY id"),
                                     {{QStringLiteral(":ambito"), ambito.toLower()}});
    std::vector<TEmail> lista;
    for (int f = 0; f < filas.cantidad(); ++f)
        lista.push_back(deFila(filas, f));
    return lista;
}

void GuardarEmail(BaseDatos &db, TEmail &email)
{
    const Parametros valores{{QStringLiteral(":asunto"), email.asunto},
                             {QStringLiteral(":texto"), email.texto},
                             {QStringLiteral(":para"), email.para}};
    // ambito and idemailssistema are set only on insert; an update never changes them. The new id
    // is written back, so a second call updates instead of inserting again.
    if (email.id == 0) {
        Parametros alta = valores;
        alta.emplace_back(QStringLiteral(":ambito"), email.ambito);
        alta.emplace_back(QStringLiteral(":sistema"), email.idemailssistema);
        email.id = db.insertar(QStringLiteral("INSERT INTO emails (asunto, texto, ambito, para, idemailssistema) "
                                              "VALUES (:asunto, :texto, :ambito, :para, :sistema)"),
                               alta);
        return;
    }
    Parametros cambio = valores;
    cambio.emplace_back(QStringLiteral(":id"), email.id);
    // An id that matches no row changes nothing.
    db.ejecutar(QStringLiteral("UPDATE emails SET asunto = :asunto, texto = :texto, para = :para WHERE id = :id"), cambio);
}

void BorrarEmail(BaseDatos &db, qint64 id)
{
    db.ejecutar(QStringLiteral("DELETE FROM emails WHERE id = :id"), {{QStringLiteral(":id"), id}});
}

}  // namespace tenvora

/*
 * Reads and writes the office letterheads in the first row of configuracion, enciphering them on
 * the way in and deciphering them on the way out. Each method that builds a statement first passes
 * the column name through columnaValida, because the name is pasted into the SQL text with arg
 * rather than bound. ModificarMembrete chains GetMembrete, the caller's editor and
 * GuardarMembrete, and documento turns the text into a printable document.
 */
#include "documents/membretes.h"

#include "core/basedatos.h"
#include "documents/lectorrtf.h"

#include <QTextDocument>

#include <stdexcept>

namespace tenvora {

namespace {

const QString &columnaValida(const QString &columna)
{
    if (!Membretes::columnas().contains(columna))
        throw std::invalid_argument("columna de membrete desconocida: " + columna.toStdString());
    return columna;
}

}  // namespace

Membretes::Membretes(BaseDatos &db, Cifrador cifrador) : m_db(db), m_cifrador(std::move(cifrador)) {}

const QStringList &Membretes::columnas()
{
    static const QStringList nombres{kGeneral, kInquilino, kPropietario};
    return nombres;
}

QString Membretes::GetMembrete(const QString &columna) const
{
    // ORDER BY id LIMIT 1 picks the same lowest-id row that GuardarMembrete updates.
    const QString sql = QStringLiteral("SELECT %1 FROM configuracion ORDER BY id LIMIT 1").arg(columnaValida(columna));
    const QString guardado = m_db.valor(sql).toString();
    if (guardado.isEmpty())
        return {};
    if (const std::optional<QString> rtf = m_cifrador.descifrar(guardado))
        return *rtf;
    // A value that fails to decipher is kept only when it already reads as RTF.
    return LectorRtf::esRtf(guardado) ? guardado : QString();
}

void Membretes::GuardarMembrete(const QString &columna, const QString &rtf) const
{
    const QString nombre = columnaValida(columna);
    const Parametros parametros{{QStringLiteral(":valor"), m_cifrador.cifrar(rtf)}};
    const int cambiadas = m_db.ejecutar(
        QStringLiteral("UPDATE configuracion SET %1 = :valor WHERE id = (SELECT MIN(id) FROM configuracion)").arg(nombre),
        parametros);
    // No changed row means configuracion has no rows, so the letterhead goes into a new row
    // instead.
    if (cambiadas == 0)
        m_db.ejecutar(QStringLiteral("INSERT INTO configuracion (%1) VALUES (:valor)").arg(nombre), parametros);
}

bool Membretes::ModificarMembrete(const QString &columna, const std::function<QString(const QString &)> &editar) const
{
    const QString editado = editar(GetMembrete(columna));
    if (editado.isEmpty())
        return false;
    GuardarMembrete(columna, editado);
    return true;
}

std::shared_ptr<QTextDocument> Membretes::documento(const QString &columna) const
{
    return LectorRtf::documento(GetMembrete(columna));
}

}  // namespace tenvora

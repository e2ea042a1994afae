/*
 * Swaps the downloaded database and settings in for the live ones within one folder, through a
 * SistemaArchivos so that every file step reports its own error. reemplazar runs its steps in a
 * fixed order and, after each success, pushes a step that reverses it; the first failure runs
 * those steps newest first and returns a Resultado that carries only the error text.
 */
#include "restore/reemplazoarchivos.h"

#include "restore/sistemaarchivos.h"

#include <vector>

namespace tenvora {

ReemplazoArchivos::ReemplazoArchivos(SistemaArchivos &archivos, QString carpeta, std::function<QDateTime()> ahora)
    : m_archivos(archivos), m_carpeta(std::move(carpeta)), m_ahora(std::move(ahora))
{
    // A trailing slash lets ruta join by plain concatenation: a folder "x" gives "x/tenvora.db".
    if (!m_carpeta.endsWith(QLatin1Char('/')))
        m_carpeta += QLatin1Char('/');
}

QString ReemplazoArchivos::ruta(const QString &nombre) const
{
    return m_carpeta + nombre;
}

QString ReemplazoArchivos::nombreConservado(const QDateTime &momento, const QString &extension)
{
    return QStringLiteral("tenvora-bkp-") + momento.toString(QStringLiteral("yyyyMMdd-HHmmss")) + extension;
}

ReemplazoArchivos::Resultado ReemplazoArchivos::reemplazar()
{
    Resultado r;
    std::vector<std::function<bool(QString *)>> deshacer;
    // An undo that fails adds its error to the message but does not stop the remaining undo steps;
    // the returned Resultado has no kept names.
    const auto fallar = [&](const char *codigo, const QString &error) {
        QString texto = QStringLiteral("Ocurrió un error (%1): \n").arg(QLatin1String(codigo)) + error;
        for (auto paso = deshacer.rbegin(); paso != deshacer.rend(); ++paso) {
            QString otro;
            if (!(*paso)(&otro))
                texto += QStringLiteral("\nNo se pudo deshacer: ") + otro;
        }
        Resultado fallido;
        fallido.error = texto;
        return fallido;
    };

    const QString base = ruta(QStringLiteral("tenvora.db"));
    const QString ini = ruta(QStringLiteral("tenvora.ini"));
    const QString nuevaBase = ruta(QStringLiteral("tenvora-download.db"));
    const QString nuevoIni = ruta(QStringLiteral("tenvora-download.ini"));
    QString error;

    // Keep the former files under their dated names; the live names still
    // hold them, whole.
    if (m_archivos.existe(base)) {
        // ahora is read separately for each kept name, so the database and settings names can
        // differ by a second.
        r.baseConservada = ruta(nombreConservado(m_ahora(), QStringLiteral(".db.old")));
        if (!m_archivos.conservar(base, r.baseConservada, &error))
            return fallar("11", error);
        // The kept name is a second name for the live file, so undoing this step only drops that
        // name.
        deshacer.push_back([this, c = r.baseConservada](QString *e) { return m_archivos.borrar(c, e); });
        // A journal or WAL left beside the database belongs to the former one:
        // beside the new database it would be played into it.
        for (const QString &auxiliar : kArchivosAuxiliares) {
            const QString vivo = base + auxiliar;
            const QString conservado = r.baseConservada + auxiliar;
            if (!m_archivos.existe(vivo))
                continue;
            // A kept auxiliary name that is already present stops the whole replacement rather
            // than be overwritten.
            if (m_archivos.existe(conservado))
                return fallar("11", QStringLiteral("Ya existe %1.").arg(conservado));
            if (!m_archivos.renombrar(vivo, conservado, &error))
                return fallar("11", error);
            // Auxiliary files are moved, not kept under a second name, so undoing them moves them
            // back beside the live database.
            deshacer.push_back([this, vivo, conservado](QString *e) { return m_archivos.renombrar(conservado, vivo, e); });
        }
    }
    if (m_archivos.existe(ini)) {
        r.iniConservado = ruta(nombreConservado(m_ahora(), QStringLiteral(".ini.old")));
        if (!m_archivos.conservar(ini, r.iniConservado, &error))
            return fallar("11", error);
        deshacer.push_back([this, c = r.iniConservado](QString *e) { return m_archivos.borrar(c, e); });
    }

    // The settings first, the database last: once tenvora.db is the new
    // file nothing is left that can fail.
    if (!m_archivos.renombrar(nuevoIni, ini, &error))
        return fallar("22", error);
    // Undo depends on whether there was a former ini: without one the new file goes back to its
    // download name, with one the kept copy returns to tenvora.ini.
    if (r.iniConservado.isEmpty())
        deshacer.push_back([this, ini, nuevoIni](QString *e) { return m_archivos.renombrar(ini, nuevoIni, e); });
    else
        deshacer.push_back([this, ini, c = r.iniConservado](QString *e) { return m_archivos.renombrar(c, ini, e); });
    if (!m_archivos.renombrar(nuevaBase, base, &error))
        return fallar("22", error);
    // Reached only when every step passed; no undo step runs.
    r.hecho = true;
    return r;
}

}  // namespace tenvora

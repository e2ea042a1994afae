/*
 * Registers the commands for contract tasks and attached files: listing tasks, adding a task or
 * note, attaching a file, listing attachments and deleting one. Lists are streamed:
 * RespuestaCli::lista takes a producer that opens the module or office and emits one JSON object
 * per row. Commands that name a contract check it with comprobarContrato before any other work.
 * Adding a task goes through the editor's model, so its checks apply, and its first warning
 * becomes the refusal.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "core/reloj.h"
#include "records/adjuntoscontrato.h"
#include "records/modelonuevatarea.h"
#include "records/tareascontrato.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

// A task row under the list's own column titles.
QJsonObject filaTarea(const FilaTarea &fila, bool global)
{
    // id and idcontrato come first; the remaining keys are the column titles of the contract or
    // global list, paired by position with the row's texts.
    QJsonObject objeto{{QStringLiteral("id"), fila.id}, {QStringLiteral("idcontrato"), fila.idcontrato}};
    const QStringList textos = TareasContrato::textos(fila, global);
    const std::vector<TareasContrato::Columna> &columnas = TareasContrato::columnas(global);
    for (size_t c = 0; c < columnas.size(); ++c)
        objeto.insert(columnas[c].titulo, textos.at(static_cast<qsizetype>(c)));
    return objeto;
}

void tareas(TDModule1 &modulo, qint64 idcontrato, const RespuestaCli::Emitir &emitir)
{
    // Zero stands for --globales and skips the contract check.
    if (idcontrato != 0)
        comprobarContrato(modulo.db(), idcontrato);
    TareasContrato lista(modulo, idcontrato, FechaHoy());
    // Rows are emitted one by one after listar has loaded them; global() picks the column set each
    // row uses.
    lista.listar();
    for (const FilaTarea &f : lista.filas())
        emitir(filaTarea(f, lista.global()));
}

struct PedidoTarea {
    qint64 idcontrato = 0;
    QString fecha;
    QString texto;
    QString recordar;  // empty, "siempre" or a display date
    // Applied only when recordar is set; the command refuses --global without --recordar.
    bool global = false;
};

// "Nueva Tarea / Nota" and "Aceptar", through the editor's own model.
QJsonObject tareaNueva(TDModule1 &modulo, const PedidoTarea &p)
{
    comprobarContrato(modulo.db(), p.idcontrato);
    // The model starts as a new entry for the contract dated today; the fields set below take the
    // place of what the editor's user would type.
    ModeloNuevaTarea m = ModeloNuevaTarea::alta(p.idcontrato, Reloj::hoy());
    m.fecha = p.fecha;
    m.concepto = p.texto;
    // Without --recordar no reminder field is touched, so the model's defaults stand, global
    // included.
    if (!p.recordar.isEmpty()) {
        m.setRecordar(true);
        // "siempre" in any case gives the always choice; any other text is passed as written to
        // fechaRecordatorio as the reminder's start date.
        const bool siempre = p.recordar.compare(QStringLiteral("siempre"), Qt::CaseInsensitive) == 0;
        m.eleccion = siempre ? ModeloNuevaTarea::Eleccion::Siempre : ModeloNuevaTarea::Eleccion::Desde;
        if (!siempre)
            m.fechaRecordatorio = p.recordar;
        m.global = p.global;
    }
    AvisadorLinea avisos;
    // aceptar returns the new task's id, or nothing when it refuses; then the first recorded
    // warning, or a fixed text, becomes the refusal.
    const std::optional<qint64> id = m.aceptar(modulo, avisos);
    if (!id)
        throw ErrorRechazo(avisos.avisos.value(0, QStringLiteral("No se pudo guardar la tarea.")));
    return {{QStringLiteral("idtarea"), *id}};
}

QJsonObject archivo(const TArchivo &a)
{
    return {{QStringLiteral("idarchivo"), a.id},
            {QStringLiteral("nombre"), a.nombre},
            {QStringLiteral("nombre_original"), a.nombre_original},
            {QStringLiteral("tipo"), a.tipo},
            {QStringLiteral("tamano"), a.tamano},
            {QStringLiteral("ruta"), a.ruta}};
}

QJsonObject adjuntar(BaseDatos &db, qint64 idcontrato, const QString &origen)
{
    comprobarContrato(db, idcontrato);
    // The current time goes along with the file; nombre_original is dropped from this reply
    // although archivo includes it.
    QJsonObject respuesta = archivo(AdjuntosContrato::deLaOficina().adjuntar(db, idcontrato, origen, Reloj::ahora().time()));
    respuesta.remove(QStringLiteral("nombre_original"));
    return respuesta;
}

void adjuntos(BaseDatos &db, qint64 idcontrato, const RespuestaCli::Emitir &emitir)
{
    comprobarContrato(db, idcontrato);
    for (const FilaAdjunto &f : AdjuntosContrato::deLaOficina().listar(db, idcontrato)) {
        QJsonObject fila = archivo(f.archivo);
        // rutaCompleta and existe are added per row, so a file missing on disk is still listed,
        // with existe false.
        fila.insert(QStringLiteral("rutaCompleta"), f.rutaCompleta);
        fila.insert(QStringLiteral("existe"), f.existe);
        emitir(fila);
    }
}

QJsonObject borrarAdjunto(BaseDatos &db, qint64 idarchivo)
{
    // The row is looked up first so an unknown id is a refusal instead of reaching borrar; an
    // invalid value means the query found no row.
    if (!db.valor(QStringLiteral("SELECT 1 FROM archivos WHERE id = :id"), {{QStringLiteral(":id"), idarchivo}}).isValid())
        throw ErrorRechazo(QStringLiteral("No existe el archivo adjunto %1.").arg(idarchivo));
    AvisadorLinea avisos;
    // Warnings from borrar are collected but don't change the reply, which echoes the id.
    AdjuntosContrato::deLaOficina().borrar(db, avisos, idarchivo);
    return {{QStringLiteral("idarchivo"), idarchivo}};
}

}  // namespace

void registrarComandosTareas(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("tareas"), QStringLiteral("tareas <idcontrato> | tareas --globales"),
                [](QStringList argumentos) {
                    const bool globales = tomarOpcion(argumentos, QStringLiteral("--globales"));
                    // --globales takes no contract number; without it exactly one is needed.
                    if (argumentos.size() != (globales ? 0 : 1))
                        throw ErrorUso(QStringLiteral("tareas necesita el número de contrato, o --globales."));
                    const qint64 id = globales ? 0 : idContrato(argumentos[0]);
                    return RespuestaCli::lista([id](const RespuestaCli::Emitir &emitir) {
                        // conModulo runs inside the producer, so the module is open while rows are
                        // emitted; the lambda's own return value carries nothing.
                        conModulo([&](TDModule1 &modulo) {
                            tareas(modulo, id, emitir);
                            return QJsonValue();
                        });
                    });
                });
    cli.agregar(QStringLiteral("tarea-nueva"),
                QStringLiteral("tarea-nueva <idcontrato> --fecha dd/mm/aaaa --texto T [--recordar siempre|dd/mm/aaaa]"
                               " [--global]"),
                [](QStringList argumentos) {
                    PedidoTarea p;
                    // Presence is checked on the raw list before tomarValor, because an explicit
                    // empty --texto and a missing one both come back empty.
                    const bool conTexto = argumentos.contains(QStringLiteral("--texto"));
                    p.fecha = tomarValor(argumentos, QStringLiteral("--fecha"));
                    p.texto = tomarValor(argumentos, QStringLiteral("--texto"));
                    p.recordar = tomarValor(argumentos, QStringLiteral("--recordar"));
                    p.global = tomarOpcion(argumentos, QStringLiteral("--global"));
                    if (argumentos.size() != 1 || p.fecha.isEmpty() || !conTexto)
                        throw ErrorUso(QStringLiteral("tarea-nueva necesita el número de contrato, --fecha y --texto."));
                    // A global task is reminded on entering the system, so it needs a reminder.
                    if (p.global && p.recordar.isEmpty())
                        throw ErrorUso(QStringLiteral("--global recuerda la tarea al ingresar al sistema: necesita --recordar."));
                    p.idcontrato = idContrato(argumentos[0]);
                    return conModulo([&](TDModule1 &modulo) { return tareaNueva(modulo, p); });
                });
    cli.agregar(QStringLiteral("adjuntar"), QStringLiteral("adjuntar <idcontrato> <archivo>"), [](QStringList argumentos) {
        if (argumentos.size() != 2)
            throw ErrorUso(QStringLiteral("adjuntar necesita el número de contrato y el archivo."));
        const qint64 id = idContrato(argumentos[0]);
        // rutaDeArgumento turns the second word into the path of the file to attach.
        const QString origen = rutaDeArgumento(argumentos[1]);
        return enLaOficina([&](BaseDatos &db) { return adjuntar(db, id, origen); });
    });
    cli.agregar(QStringLiteral("adjuntos"), QStringLiteral("adjuntos <idcontrato>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("adjuntos necesita el número de contrato."));
        const qint64 id = idContrato(argumentos[0]);
        return RespuestaCli::lista([id](const RespuestaCli::Emitir &emitir) {
            // As in tareas, the office stays open while each attachment is emitted, and the
            // returned value is discarded.
            enLaOficina([&](BaseDatos &db) {
                adjuntos(db, id, emitir);
                return QJsonValue();
            });
        });
    });
    cli.agregar(QStringLiteral("borrar-adjunto"), QStringLiteral("borrar-adjunto <idarchivo>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("borrar-adjunto necesita el número de archivo."));
        // numeroDe parses the file number, with "archivo" naming what was expected.
        const qint64 id = numeroDe(argumentos[0], QStringLiteral("archivo"));
        return enLaOficina([&](BaseDatos &db) { return borrarAdjunto(db, id); });
    });
}

}  // namespace tenvora

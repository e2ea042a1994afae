/*
 * Tests the tasks of a contract and their reminder codes. Each task has two codes, recordar and
 * recordar_global: 0 or no value means no reminder, 1 means always, and a yyyymmdd date reminds
 * from that day on. TareasContrato lists one contract's tasks, or the globally reminded ones when
 * built with contract 0, and runs the menu actions. ModeloNuevaTarea is the editor: it checks
 * dates, turns the choices into the two codes, and saves the task with a history line.
 */
#include "records/tareascontrato.h"

#include "core/recordatorio.h"
#include "personasprueba.h"
#include "records/modelonuevatarea.h"
#include "support/avisadorgrabador.h"
#include "support/impresionqt.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using Eleccion = ModeloNuevaTarea::Eleccion;

// A fixed day passed wherever today is needed, so which reminders are due does not depend on the
// clock.
const QString kHoy = QStringLiteral("20240315");

// Starts each test with an owner, a tenant, their property and a contract between them.
class TareasTest : public prueba::OficinaPersonas {
protected:
    void SetUp() override
    {
        OficinaPersonas::SetUp();
        propietaria = persona({.tipo = 1, .apellido = "Fernández", .nombre = "Marta"});
        inquilino = persona({.tipo = 2, .apellido = "Giménez", .nombre = "Lucas"});
        casa = inmueble({.propietario = propietaria, .calle = "Gurruchaga", .numero = "1534", .piso = "3", .depto = "B"});
        idcontrato = contrato({.inmueble = casa, .inquilino = inquilino});
    }

    // recordar|recordar_global of a task.
    QString codigos(qint64 idtarea)
    {
        // Returns both codes as one text so a test can compare them as a single string.
        return db().valor(QStringLiteral("SELECT recordar || '|' || recordar_global FROM tareas_contrato WHERE id = :id"),
                          {{QStringLiteral(":id"), idtarea}})
            .toString();
    }

    qint64 propietaria = 0;
    qint64 inquilino = 0;
    qint64 casa = 0;
    qint64 idcontrato = 0;
    prueba::AvisadorGrabador avisos;
};

// Codigo turns a stored value into a code. 0 and null give no reminder and no text, and 1 is due
// every day. A date is due from that day on, so 20240315 is due on kHoy and 20240316 is not. The
// list text adds (global) when the global code is set.
TEST(Recordatorio, VencidoYTextoDeLaLista)
{
    struct Caso {
        QVariant recordar;
        QVariant global;
        bool vencido;  // on 15/03/2024
        QString texto;
    };
    const std::vector<Caso> casos = {
        {0, 0, false, ""},
        {QVariant(), QVariant(), false, ""},
        {1, 0, true, "Siempre"},
        {1, 1, true, "Siempre (global)"},
        {20240315, 0, true, "15/03/2024"},
        {20240314, 20240314, true, "14/03/2024 (global)"},
        {20240316, 0, false, "16/03/2024"},
    };
    for (const Caso &c : casos) {
        const QString recordar = recordatorio::Codigo(c.recordar);
        EXPECT_EQ(recordatorio::Vencido(recordar, kHoy), c.vencido) << recordar.toStdString();
        EXPECT_EQ(TareasContrato::TextoRecordar(recordar, recordatorio::Codigo(c.global)), c.texto);
    }
}

// The list holds only this contract's tasks, newest date first. Each CRLF or LF line break becomes
// " -- " so the text fits on one row, and dates show as dd/MM/yyyy.
TEST_F(TareasTest, ListaDelContratoEnUnaLineaYMasNuevaPrimero)
{
    const qint64 vieja = tarea(idcontrato, "20240101", "Llamar al plomero\r\nantes del viernes\nsin falta", 20240320);
    const qint64 nueva = tarea(idcontrato, "20240310", "Pedir llaves");
    tarea(contrato({.codigo = "2"}), "20240311", "De otro contrato");

    TareasContrato lista(modulo, idcontrato, kHoy);
    lista.listar();
    ASSERT_EQ(lista.filas().size(), 2u);
    const FilaTarea &primera = lista.filas()[0];
    EXPECT_EQ(primera.id, nueva);
    EXPECT_EQ(TareasContrato::textos(primera, false), (QStringList{"10/03/2024", "Pedir llaves", ""}));
    // A task with no reminder is not highlighted.
    EXPECT_FALSE(primera.resaltada());
    const FilaTarea &segunda = lista.filas()[1];
    EXPECT_EQ(segunda.id, vieja);
    EXPECT_EQ(TareasContrato::textos(segunda, false),
              (QStringList{"01/01/2024", "Llamar al plomero -- antes del viernes -- sin falta", "20/03/2024"}));
    EXPECT_TRUE(segunda.resaltada());  // a reminder not yet due is still shown on yellow
}

TEST_F(TareasTest, AlAbrirElContratoSoloRecuerdaLoVencido)
{
    // Only recordar counts here, so a task with recordar 0 and global 1 is never due when the
    // contract is opened.
    const auto vencido = [&](const QString &hoy) { return TareasContrato::HayRecordatorioVencido(db(), idcontrato, hoy); };
    EXPECT_FALSE(vencido(kHoy));
    tarea(idcontrato, "20240101", "Sólo al inicio del sistema", 0, 1);
    EXPECT_FALSE(vencido(kHoy));
    tarea(idcontrato, "20240101", "Desde mañana", 20240316);
    EXPECT_FALSE(vencido(kHoy));
    // The date reminder becomes due on its own day.
    EXPECT_TRUE(vencido("20240316"));
    // CantidadTareas counts every task of the contract, with or without a reminder.
    EXPECT_EQ(TareasContrato::CantidadTareas(db(), idcontrato), 2);
}

// With contract 0, the list holds only tasks whose global code is due today, newest first. It
// includes only contracts that have a property, an owner and a tenant. Each row adds the address
// and the owner's name before the reminder text.
TEST_F(TareasTest, ListaGlobalConContratoInmuebleInquilinoYPropietario)
{
    const qint64 sinDueno = inmueble({.calle = "Sin dueño", .numero = "1"});
    const qint64 sinInquilino = contrato({.codigo = "2", .inmueble = casa, .inquilino = 0});
    const qint64 casaSinDueno = contrato({.codigo = "3", .inmueble = sinDueno, .inquilino = inquilino});
    const qint64 sinInmueble = contrato({.codigo = "4", .inmueble = 0, .inquilino = inquilino});

    const qint64 siempre = tarea(idcontrato, "20240301", "Siempre al entrar", 1, 1);
    const qint64 hoy = tarea(idcontrato, "20240310", "Desde hoy", 20240315, 20240315);
    tarea(idcontrato, "20240311", "Desde mañana", 20240316, 20240316);
    tarea(idcontrato, "20240312", "Sólo al abrir el contrato", 1, 0);
    // Each of these contracts lacks a tenant, an owner or a property, so their tasks stay out even
    // though their codes are due.
    for (const qint64 id : {sinInquilino, casaSinDueno, sinInmueble})
        tarea(id, "20240313", "No se lista", 1, 1);

    TareasContrato globales(modulo, 0, kHoy);
    EXPECT_TRUE(globales.global());
    globales.listar();
    ASSERT_EQ(globales.filas().size(), 2u);
    EXPECT_EQ(globales.filas()[0].id, hoy);
    EXPECT_EQ(globales.filas()[1].id, siempre);
    EXPECT_EQ(TareasContrato::textos(globales.filas()[0], true),
              (QStringList{"10/03/2024", "Desde hoy", "Gurruchaga 1534 3 B", "Marta Fernández", "15/03/2024 (global)"}));
    EXPECT_EQ(TareasContrato::columnas(true).size(), 5u);
}

// recordar sets only the recordar code to 1, and noVolverARecordar sets both codes to 0.
// limpiarRecordatorios asks kPreguntaLimpiar and, on yes, clears both codes of every task of this
// contract whose recordar is set. eliminar asks kPreguntaEliminar and, on yes, deletes the task,
// logs Borrar Tarea and lists again.
TEST_F(TareasTest, AccionesDelMenuYDelBoton)
{
    const qint64 a = tarea(idcontrato, "20240301", "a");
    const qint64 b = tarea(idcontrato, "20240302", "b", 20240310, 20240310);
    const qint64 soloGlobal = tarea(idcontrato, "20240303", "c", 0, 1);
    const qint64 otro = tarea(contrato({.codigo = "2"}), "20240304", "d", 1, 1);
    TareasContrato tareas(modulo, idcontrato, kHoy);

    tareas.recordar(a);
    EXPECT_EQ(codigos(a), "1|0");
    tareas.noVolverARecordar(b);
    EXPECT_EQ(codigos(b), "0|0");

    tareas.recordar(b);
    // The first question is answered no and the second yes, so each action is tried once refused
    // and once accepted.
    avisos.respuestas = {false, true};
    EXPECT_FALSE(tareas.limpiarRecordatorios(avisos));
    EXPECT_EQ(codigos(a), "1|0");
    EXPECT_TRUE(tareas.limpiarRecordatorios(avisos));
    EXPECT_EQ(avisos.textos(), (QStringList{TareasContrato::kPreguntaLimpiar, TareasContrato::kPreguntaLimpiar}));
    EXPECT_EQ(codigos(a), "0|0");
    EXPECT_EQ(codigos(b), "0|0");
    EXPECT_EQ(codigos(soloGlobal), "0|1");  // its recordar was already 0: left as it was
    EXPECT_EQ(codigos(otro), "1|1");

    // Marks the last history line so that historial returns only the lines written after it.
    const qint64 desde = ultimaLineaHistorial();
    avisos.respuestas = {false, true};
    EXPECT_FALSE(tareas.eliminar(avisos, a));
    EXPECT_TRUE(tareas.eliminar(avisos, a));
    EXPECT_EQ(avisos.textos().last(), TareasContrato::kPreguntaEliminar);
    EXPECT_EQ(historial(desde), QStringList{QStringLiteral("Borrar Tarea. ID=%1|%2|0").arg(a).arg(idcontrato)});
    // After the deletion, the list holds b and soloGlobal.
    ASSERT_EQ(tareas.filas().size(), 2u);  // listed again
}

// The date must be a real day written as dd/MM/yyyy with leading zeros. The reminder date is
// checked only when the box is ticked and Desde is chosen. Siempre writes 1 and Desde writes the
// date as yyyymmdd, and global copies that code into recordar_global. An unticked box saves 0|0
// whatever else is set. A rejected case shows exactly one message and writes no row and no
// history.
TEST_F(TareasTest, EditorCompruebaLasFechasYEscribeLosCodigos)
{
    struct Caso {
        const char *nombre;
        QString fecha;
        bool recordar;
        Eleccion eleccion;
        QString fechaRecordatorio;
        bool global;
        QString mensaje;  // empty: saved with these codes
        QString codigos;
    };
    const QString sinFecha = ModeloNuevaTarea::kFechaInvalida;
    const QString sinRecordatorio = ModeloNuevaTarea::kFechaRecordatorioInvalida;
    const std::vector<Caso> casos = {
        {"día inexistente", "31/02/2024", false, Eleccion::Ninguna, "", false, sinFecha, ""},
        {"sin ceros", "1/3/2024", false, Eleccion::Ninguna, "", false, sinFecha, ""},
        {"recordatorio vacío", "01/03/2024", true, Eleccion::Desde, "", false, sinRecordatorio, ""},
        {"recordatorio sin usar", "01/03/2024", false, Eleccion::Desde, "xx", true, "", "0|0"},
        {"siempre", "01/03/2024", true, Eleccion::Siempre, "", false, "", "1|0"},
        {"siempre y al iniciar", "01/03/2024", true, Eleccion::Siempre, "", true, "", "1|1"},
        {"desde una fecha", "01/03/2024", true, Eleccion::Desde, "20/03/2024", false, "", "20240320|0"},
        {"desde una fecha y al iniciar", "01/03/2024", true, Eleccion::Desde, "20/03/2024", true, "", "20240320|20240320"},
    };
    for (const Caso &c : casos) {
        // Cleared for each case so the recorded messages belong to this case only.
        avisos.avisos.clear();
        const qint64 antes = contar(QStringLiteral("SELECT COUNT(*) FROM tareas_contrato"));
        const qint64 desde = ultimaLineaHistorial();
        ModeloNuevaTarea m = ModeloNuevaTarea::alta(idcontrato, QDate(2024, 3, 15));
        m.fecha = c.fecha;
        m.concepto = QStringLiteral("x");
        m.eleccion = c.eleccion;
        // eleccion is set before the box is ticked, so ticking keeps it instead of switching to
        // Siempre.
        m.setRecordar(c.recordar);
        m.fechaRecordatorio = c.fechaRecordatorio;
        m.global = c.global;
        const std::optional<qint64> id = m.aceptar(modulo, avisos);
        if (!c.mensaje.isEmpty()) {
            EXPECT_FALSE(id) << c.nombre;
            EXPECT_EQ(avisos.textos(), QStringList{c.mensaje}) << c.nombre;
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM tareas_contrato")), antes) << c.nombre;
            EXPECT_TRUE(historial(desde).isEmpty()) << c.nombre;
            continue;
        }
        ASSERT_TRUE(id) << c.nombre;
        EXPECT_EQ(codigos(*id), c.codigos) << c.nombre;
        EXPECT_EQ(historial(desde), QStringList{QStringLiteral("Alta Tarea. ID=%1|%2|0").arg(*id).arg(idcontrato)})
            << c.nombre;
    }
}

// A new task takes today's date and keeps the reminder section disabled. Ticking the box picks
// Siempre only when nothing has been chosen yet.
TEST_F(TareasTest, EditorGuardaElTextoTalCualYLoVuelveALeer)
{
    ModeloNuevaTarea nueva = ModeloNuevaTarea::alta(idcontrato, QDate(2024, 3, 15));
    EXPECT_EQ(nueva.titulo(), "Nueva Tarea / Nota");
    EXPECT_EQ(nueva.fecha, "15/03/2024");
    EXPECT_FALSE(nueva.seccionHabilitada());
    EXPECT_EQ(nueva.eleccion, Eleccion::Ninguna);
    nueva.setRecordar(true);  // ticking the box chooses "Siempre"
    EXPECT_EQ(nueva.eleccion, Eleccion::Siempre);
    nueva.eleccion = Eleccion::Desde;
    nueva.setRecordar(false);
    nueva.setRecordar(true);  // ... but keeps a choice already made
    EXPECT_EQ(nueva.eleccion, Eleccion::Desde);

    // Quotes, a backslash, a percent sign, SQL-like text and a CRLF must all be stored and read
    // back unchanged.
    const QString texto = QStringLiteral("Dijo \"no\" y 'sí'; \\ 100% -- '); DELETE FROM tareas_contrato; --\r\nfin");
    nueva.concepto = texto;
    nueva.fechaRecordatorio = QStringLiteral("01/04/2024");
    nueva.global = true;
    const std::optional<qint64> id = nueva.aceptar(modulo, avisos);
    ASSERT_TRUE(id);

    // modificar rebuilds the editor from the saved row: it enables the section and restores Desde
    // with its date and the global flag.
    std::optional<ModeloNuevaTarea> leida = ModeloNuevaTarea::modificar(db(), *id);
    ASSERT_TRUE(leida);
    EXPECT_EQ(leida->titulo(), "Modificar Tarea / Nota");
    EXPECT_EQ(leida->concepto, texto);
    EXPECT_EQ(leida->fecha, "15/03/2024");
    EXPECT_TRUE(leida->seccionHabilitada());
    EXPECT_EQ(leida->eleccion, Eleccion::Desde);
    EXPECT_EQ(leida->fechaRecordatorio, "01/04/2024");
    EXPECT_TRUE(leida->global);

    const qint64 desde = ultimaLineaHistorial();
    // Unticking and saving an existing task updates the same row to 0|0 and logs Modificacion
    // Tarea rather than adding a new task.
    leida->setRecordar(false);
    leida->concepto = QStringLiteral("otra");
    EXPECT_EQ(leida->aceptar(modulo, avisos), id);
    EXPECT_EQ(codigos(*id), "0|0");
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM tareas_contrato")), 1);
    EXPECT_EQ(historial(desde), QStringList{QStringLiteral("Modificacion Tarea. ID=%1|%2|0").arg(*id).arg(idcontrato)});
    // An id with no task gives no editor.
    EXPECT_FALSE(ModeloNuevaTarea::modificar(db(), *id + 1));
}

}  // namespace
}  // namespace tenvora

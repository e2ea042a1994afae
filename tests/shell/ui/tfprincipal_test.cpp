/*
 * Exercises the main window TFPrincipal built over an office fixture. crear() replaces modal
 * execution with a runner that records each dialog title in dialogos, lets alAbrir inspect the
 * dialog, saves a capture named from the title and reports acceptance, so menu actions can be
 * triggered without blocking. The helpers look up QMenu entries by exact caption and flatten menu
 * trees into "A > B > C" paths. Tests cover tabs and menu layout, the hidden shortcut menu,
 * start-up checks that run once the window is shown, history rows at opening and closing, and
 * issuer setup. A final table matches every enabled menu leaf to the dialogs or notices it must
 * produce.
 */
#include "shell/ui/tfprincipal.h"

#include "core/reloj.h"
#include "messaging/ui/panelajustesemail.h"
#include "messaging/ui/panelplantillasemail.h"
#include "invoicing/ui/paginafacturacionelectronica.h"
#include "messaging/modeloenvioemail.h"
#include "records/ui/capturas.h"
#include "settlements/ui/pestanamovimientos.h"
#include "shell/oficinashell.h"
#include "support/datos/datosprueba.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;

namespace {

// Entry captions of a menu, separators as "-".
QStringList entradas(const QMenu *menu)
{
    QStringList textos;
    for (const QAction *a : menu->actions())
        textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return textos;
}

// Matches the exact text, so top-level captions must be passed with their padding spaces, as "
// Archivo "; returns nullptr when no entry with a submenu has that text.
QMenu *submenu(const QList<QAction *> &acciones, const QString &titulo)
{
    for (QAction *a : acciones)
        if (a->text() == titulo && a->menu())
            return a->menu();
    return nullptr;
}

// Looks only at the menu's direct entries and returns the first match, or nullptr when there is
// none.
QAction *accion(const QMenu *menu, const QString &titulo)
{
    for (QAction *a : menu->actions())
        if (a->text() == titulo)
            return a;
    return nullptr;
}

// Every entry that runs something, as "Menu > Submenu > Entry", in menu order.
void entradasFinales(QMenu *menu, const QString &ruta, QList<QPair<QString, QAction *>> &finales)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        // Only the top level is trimmed; deeper captions are appended as they are. Worked: "
        // Utilidades ", then "Backup", then "Realizar Backup" gives "Utilidades > Backup >
        // Realizar Backup".
        const QString camino = ruta.isEmpty() ? a->text().trimmed() : ruta + QStringLiteral(" > ") + a->text();
        // Entries with a submenu are descended into rather than listed, so only leaves reach
        // finales.
        if (a->menu())
            entradasFinales(a->menu(), camino, finales);
        else
            finales.append({camino, a});
    }
}

class TFPrincipalTest : public ::testing::Test {
protected:
    TFPrincipalTest() { Reloj::fijarHoy(QDate(2025, 6, 2)); }
    ~TFPrincipalTest() override { Reloj::fijarHoy(QDate()); }

    std::unique_ptr<TFPrincipal> crear()
    {
        // Starts from default options; only the notice sink, the dialog runner and the session
        // file-system type are set.
        TFPrincipal::Opciones opciones;
        opciones.avisador = &o.avisador;
        // Runs synchronously inside the action's handler, so by the time trigger() returns the
        // title is already in dialogos.
        opciones.ejecutarDialogo = [this](QDialog &d) {
            dialogos << d.windowTitle();
            if (alAbrir)
                alAbrir(d);
            // Each run of characters that are neither letters nor digits becomes one "_". Worked:
            // "Selección Rango de Fechas" gives "Selección_Rango_de_Fechas", accented letters
            // kept. replace() acts on the copy windowTitle() returns, so the dialog's title is
            // unchanged.
            prueba::capturar(d, d.windowTitle().replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]+")), QStringLiteral("_")));
            d.setResult(QDialog::Accepted);  // as exec() leaves it when the user accepts
            return int(QDialog::Accepted);
        };
        opciones.sesion.tipoSistemaArchivos = QStringLiteral("ext4");
        return std::make_unique<TFPrincipal>(o.modulo, o.carpeta(), opciones);
    }
    // Reads the history straight from its table in id order, apart from DatosEn.
    QStringList acciones()
    {
        QStringList textos;
        for (const QVariantList &fila :
             o.db().consultar(QStringLiteral("SELECT accion FROM historial_acciones ORDER BY id")).filas)
            textos << fila.value(0).toString();
        return textos;
    }

    OficinaShell o;
    QStringList dialogos;
    std::function<void(QDialog &)> alAbrir;  // looks into each window before it is answered
};

TEST_F(TFPrincipalTest, ConfiguracionHospedaLasPaginasDeEmailYFacturacion)
{
    auto ventana = crear();
    bool vista = false;
    // Acts only on the settings dialog; every other dialog passes through untouched.
    alAbrir = [&](QDialog &d) {
        if (d.windowTitle() != QStringLiteral("Configuración"))
            return;
        vista = true;
        EXPECT_NE(d.findChild<PanelAjustesEmail *>(), nullptr);
        EXPECT_EQ(d.findChildren<PanelPlantillasEmail *>().size(), 3);
        EXPECT_NE(d.findChild<PaginaFacturacionElectronica *>(), nullptr);
        // A template written from its page while the dialog is open.
        o.db().ejecutar(QStringLiteral("INSERT INTO emails (asunto, texto, ambito, para) VALUES ('Aviso', 'x', 'general', '')"));
    };
    // The Utilidades menu is looked up before the settings dialog runs, so the e-mail submenu is
    // checked after the insert.
    QMenu *utilidades = submenu(ventana->menuBar()->actions(), " Utilidades ");
    accion(submenu(ventana->menuBar()->actions(), " Archivo "), "Configuracion General")->trigger();
    EXPECT_TRUE(vista);
    QMenu *emails = submenu(utilidades->actions(), "Envío de Emails");
    // Emitting aboutToShow by hand makes the menu refill from the emails table, so the template
    // inserted while the dialog was open shows before "Otro...".
    Q_EMIT emails->aboutToShow();
    EXPECT_EQ(entradas(emails), (QStringList{"Aviso", "Otro..."}));
}

TEST_F(TFPrincipalTest, VentanaPestanasYMenus)
{
    // The '&' in the tax name reaches the menu doubled, as "Deudores A&&B", because Qt reads a
    // single '&' in action text as a mnemonic marker.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'Inmobiliaria Sur', impuesto1 = 'A&B'"));
    // Inserted before the window exists, so the e-mail menu lists it from construction without any
    // aboutToShow.
    o.db().ejecutar(QStringLiteral("INSERT INTO emails (asunto, texto, ambito, para) VALUES ('Feliz año', 'x', 'general', '')"));
    auto ventana = crear();
    // Stops here if start-up was abandoned, as happens with a base that lacks the system tables.
    ASSERT_FALSE(ventana->inicioAbandonado());
    EXPECT_EQ(ventana->windowTitle(), QStringLiteral("Tenvora ") + SesionPrincipal::GetAppVersion() + " - [Local]");

    QStringList pestanas;
    for (int i = 0; i < ventana->pestanas()->count(); ++i)
        pestanas << ventana->pestanas()->tabText(i);
    // Tab captions carry padding spaces and are compared literally.
    EXPECT_EQ(pestanas, (QStringList{" Contratos   ", " Propietarios   ", " Inquilinos   ", " Garantes   ",
                                     " Inmuebles   ", " Movimientos  "}));
    EXPECT_EQ(ventana->pestanas()->currentIndex(), 0);

    const QList<QAction *> barra = ventana->menuBar()->actions();
    QStringList principales;
    for (const QAction *a : barra)
        principales << a->text();
    // Top-level captions have one space on each side, which is why the submenu() calls pass "
    // Archivo " and the like.
    EXPECT_EQ(principales, (QStringList{" Archivo ", " Contratos ", " Inmuebles ", " Personas ", " Utilidades ", " Ayuda "}));

    EXPECT_EQ(entradas(submenu(barra, " Archivo ")), (QStringList{"Configuracion General", "Cambiar Clave", "-", "Salir"}));
    EXPECT_EQ(entradas(submenu(barra, " Personas ")), (QStringList{"Nuevo Propietario", "Nuevo Inquilino", "Nuevo Garante"}));
    EXPECT_EQ(entradas(submenu(barra, " Ayuda ")), (QStringList{"Introducción al Tenvora", "Preguntas Frecuentes",
                                                                "Soporte técnico", "-", "Acerca De"}));
    QMenu *utilidades = submenu(barra, " Utilidades ");
    ASSERT_NE(utilidades, nullptr);
    EXPECT_EQ(entradas(utilidades),
              (QStringList{"Generar Liquidaciones", "Calculadora", "-", "Impresiones / Reportes", "-", "Sincronizar",
                           "Backup", "Historial Acciones / Auditoría", "-", "Envío de Emails", "Emails Masivos",
                           "Emails Enviados", "-", "Comprobantes Electrónicos", "Índices / Indexación"}));
    QMenu *reportes = submenu(utilidades->actions(), "Impresiones / Reportes");
    ASSERT_NE(reportes, nullptr);
    EXPECT_EQ(entradas(reportes),
              (QStringList{"Alquileres Devengados", "Alquileres Percibidos", "-", "Próximos Vencimientos",
                           "Emisión Recibos por mes", "-", "Listados", "Impuestos / Servicios", "Fichas",
                           "Generar Etiquetas", "-", "Recibo Vacio"}));
    QMenu *devengados = submenu(reportes->actions(), "Alquileres Devengados");
    EXPECT_EQ(entradas(devengados), (QStringList{"Todos", "-", "Adeudados", "Cobrados"}));
    // Submenus nest three levels deep here: reports, then Alquileres Devengados, then Cobrados.
    EXPECT_EQ(entradas(submenu(devengados->actions(), "Cobrados")), (QStringList{"Todos", "Pendientes al Propietario"}));
    EXPECT_EQ(entradas(submenu(submenu(reportes->actions(), "Listados")->actions(), "Garantes")),
              (QStringList{"Activos", "Todos"}));
    EXPECT_EQ(entradas(submenu(reportes->actions(), "Impuestos / Servicios")),
              (QStringList{"Deudores A&&B", "Deudores Agua", "Deudores Luz", "Deudores Gas", "Deudores Teléfono",
                           "Deudores Expensas", "Deudores Rentas", "Deudores Tasa 8", "Deudores Tasa 9",
                           "Deudores Tasa 10"}));
    EXPECT_EQ(entradas(submenu(utilidades->actions(), "Backup")),
              (QStringList{"Realizar Backup", "-", "Restaurar Backup Online"}));
    QMenu *emails = submenu(utilidades->actions(), "Envío de Emails");
    EXPECT_EQ(entradas(emails), (QStringList{"Feliz año", "Otro..."}));
    EXPECT_EQ(entradas(submenu(utilidades->actions(), "Índices / Indexación")),
              (QStringList{"Consultar Índices + Calculadora", "-", "Ver y Aplicar Índices", "Importar Índices"}));

    // Mass e-mail follows its switch (off in a new office); entries whose
    // screens are not in this version are there but off.
    EXPECT_FALSE(accion(utilidades, "Emails Masivos")->isEnabled());
    EXPECT_TRUE(accion(emails, "Otro...")->isEnabled());
    EXPECT_TRUE(accion(submenu(barra, " Archivo "), "Configuracion General")->isEnabled());
    EXPECT_TRUE(accion(submenu(barra, " Archivo "), "Salir")->isEnabled());
    EXPECT_TRUE(accion(submenu(barra, " Ayuda "), "Acerca De")->isEnabled());
    EXPECT_TRUE(accion(submenu(utilidades->actions(), "Backup"), "Restaurar Backup Online")->isEnabled());

    QAction *nuevoContrato = accion(submenu(barra, " Contratos "), "Nuevo Contrato");
    EXPECT_TRUE(nuevoContrato->isEnabled());
    // Through the fixture runner the dialog is recorded, captured and accepted without blocking.
    nuevoContrato->trigger();
    EXPECT_EQ(dialogos.last(), QStringLiteral("Nuevo Contrato"));

    // The receipt windows of the reports menu.
    QMenu *emision = submenu(reportes->actions(), "Emisión Recibos por mes");
    EXPECT_EQ(entradas(emision), (QStringList{"Para Inquilinos", "Para Propietarios"}));
    // Both receipt entries under Emisión share the "Emision Recibos Mes" window.
    accion(emision, "Para Propietarios")->trigger();
    EXPECT_EQ(dialogos.last(), QStringLiteral("Emision Recibos Mes"));
    accion(reportes, "Recibo Vacio")->trigger();
    EXPECT_EQ(dialogos.last(), QStringLiteral("Factura Vacia"));
}

// Each printout entry opens its window or says why there is nothing to show;
// the last tab is the cash book.
TEST_F(TFPrincipalTest, ImpresionesYMovimientos)
{
    auto ventana = crear();
    ASSERT_FALSE(ventana->inicioAbandonado());
    // Index 5 is the last of the six tabs.
    EXPECT_NE(qobject_cast<PestanaMovimientos *>(ventana->pestanas()->widget(5)), nullptr);

    QMenu *reportes = submenu(submenu(ventana->menuBar()->actions(), " Utilidades ")->actions(), "Impresiones / Reportes");
    // camino is the path below the reports menu, ending at the entry; ventanas and avisos hold the
    // exact dialog titles and notice texts expected, empty when none.
    struct Caso {
        QStringList camino;
        QStringList ventanas;
        QStringList avisos;
    };
    const Caso casos[] = {
        {{"Alquileres Percibidos"},
         {},
         {"Para ver el listado detallado de alquileres percibidos utilice la solapa de \"Movimientos\"."}},
        {{"Próximos Vencimientos"},
         {"Selección Rango de Fechas"},
         {"No hay contratos que tengas su vencimiento entre las fechas indicadas."}},
        {{"Listados", "Garantes", "Activos"}, {}, {"No hay información para mostrar"}},
        {{"Fichas", "Formulario de Persona"}, {"Formulario - Ficha de Persona"}, {}},
        {{"Fichas", "Formulario de Inmueble"}, {"Formulario - Ficha de Inmueble"}, {}},
        {{"Generar Etiquetas", "Inquilinos"}, {"Etiquetas Inquilinos"}, {}},
    };
    for (const Caso &c : casos) {
        // Puts the path into failure output, since one loop runs all the cases.
        SCOPED_TRACE(c.camino.join(" > ").toStdString());
        const QMenu *menu = reportes;
        // Walks every element but the last, which is the entry itself. Worked: {"Listados",
        // "Garantes", "Activos"} descends twice, then looks up "Activos".
        for (int i = 0; i + 1 < c.camino.size(); ++i)
            menu = submenu(menu->actions(), c.camino.at(i));
        ASSERT_NE(menu, nullptr);
        QAction *entrada = accion(menu, c.camino.last());
        ASSERT_NE(entrada, nullptr);
        EXPECT_TRUE(entrada->isEnabled());
        // Both recorders are cleared so each case compares only what its own trigger produced.
        dialogos.clear();
        o.avisador.avisos.clear();
        entrada->trigger();
        EXPECT_EQ(dialogos, c.ventanas);
        EXPECT_EQ(o.avisador.textos(), c.avisos);
    }
}

TEST_F(TFPrincipalTest, MenuOcultoConSusAtajos)
{
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'X'"));
    auto ventana = crear();
    ASSERT_NE(ventana->menuOculto(), nullptr);
    // The hidden menu is not on the menu bar, so its entries can only be reached through their
    // shortcuts.
    EXPECT_FALSE(ventana->menuBar()->actions().contains(ventana->menuOculto()->menuAction()));

    struct Atajo {
        const char *titulo;
        QKeySequence tecla;
    };
    const Atajo atajos[] = {
        {"Ver Path Conexion", QKeySequence(QStringLiteral("Ctrl+Alt+P"))},
        {"Set 1024x768", QKeySequence(QStringLiteral("Ctrl+Alt+S"))},
        {"Registros Sin Asignar", QKeySequence(QStringLiteral("Ctrl+Alt+R"))},
        {"Deshabilitar Saldos", QKeySequence(QStringLiteral("Ctrl+F12"))},
        {"Chequeo Integridad", QKeySequence(QStringLiteral("Ctrl+Alt+I"))},
    };
    // Each entry is checked by its key sequence and by being added to the window itself.
    for (const Atajo &a : atajos) {
        QAction *entrada = accion(ventana->menuOculto(), QString::fromLatin1(a.titulo));
        ASSERT_NE(entrada, nullptr) << a.titulo;
        EXPECT_EQ(entrada->shortcut(), a.tecla) << a.titulo;
        EXPECT_TRUE(ventana->actions().contains(entrada)) << a.titulo;  // works with the menu hidden
    }

    // In this order the three notices line up with indices 0 to 2; "Registros Sin Asignar" opens a
    // dialog instead of posting a notice, and "Set 1024x768" is not triggered.
    accion(ventana->menuOculto(), QStringLiteral("Chequeo Integridad"))->trigger();
    accion(ventana->menuOculto(), QStringLiteral("Deshabilitar Saldos"))->trigger();
    accion(ventana->menuOculto(), QStringLiteral("Ver Path Conexion"))->trigger();
    accion(ventana->menuOculto(), QStringLiteral("Registros Sin Asignar"))->trigger();
    const QStringList avisos = o.avisador.textos();
    ASSERT_EQ(avisos.size(), 3);
    EXPECT_EQ(avisos.at(0), "Chequeo de integridad: OK");
    EXPECT_EQ(avisos.at(1), "Saldos Desactivados");
    EXPECT_TRUE(avisos.at(2).startsWith(QStringLiteral("****  Conexion LOCAL\r\n")));
    EXPECT_EQ(dialogos, QStringList{"Análisis de la base de datos"});
}

TEST_F(TFPrincipalTest, PrimeraMuestraChequeosYCierreEnElHistorial)
{
    o.db().ejecutar(QStringLiteral("INSERT INTO mensajes_informativos (fecha_creado, ventana, titulo1, titulo2, cuerpo) "
                                   "VALUES ('20250601', 'Novedades', 'Hola', '', 'Texto')"));
    auto ventana = crear();
    // Building the window lists the eleven checks, but none has run yet and no history row is
    // written.
    EXPECT_EQ(ventana->chequeos().nombres(),
              (QStringList{"Bienvenida", "Mensajes informativos", "Ley de Alquileres - 27551", "Indexación de precios",
                           "Ajuste Frecuencia Indexación", "Contratos próximos a vencer", "Tareas / Notas",
                           "Emails Masivos", "Backup", "Contratos sin próxima cuota/monto", "Indexación pendiente"}));
    EXPECT_TRUE(acciones().isEmpty());
    // Start-up work happens only after show and event processing, as the empty history before this
    // point shows.
    ventana->show();
    QApplication::processEvents();
    QApplication::processEvents();

    const QStringList historial = acciones();
    ASSERT_EQ(historial.size(), 1);
    EXPECT_TRUE(historial.at(0).startsWith(QStringLiteral("Apertura sistema: ") + SesionPrincipal::GetAppVersion() +
                                           QStringLiteral(" - Serv: -1 - DB: ")));
    EXPECT_TRUE(ventana->chequeos().ejecutados());
    // No office name yet: the welcome wizard, then the unread message.
    EXPECT_EQ(dialogos, (QStringList{"Bienvenida", "Novedades"}));
    // After the first showing, the session config holds "7" for the backup alert.
    EXPECT_EQ(ventana->sesion().config.texto(claveini::AlertaBackup), "7");
    EXPECT_TRUE(o.avisador.avisos.empty());

    ventana->close();
    // Destroying the window after close leaves exactly two history rows, the second one the
    // closing row.
    ventana.reset();
    ASSERT_EQ(acciones().size(), 2);
    EXPECT_TRUE(acciones().at(1).startsWith(QStringLiteral("Cierre sistema - DB: ")));
}

TEST_F(TFPrincipalTest, AlInicioLosContratosPorVencerYLosRecordatoriosGlobales)
{
    prueba::DatosEn datos(o.db());
    // With an office name set, the welcome wizard stays out of dialogos; without one it opens
    // first, as the previous test shows.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'X'"));
    // Sets the expiry alarm to 40 days in the local ini file before the window is built.
    ConfiguracionLocal(o.ruta(QStringLiteral("tenvora.ini"))).fijarEntero(claveini::AlarmaDiasVencimientoContrato, 40);
    const qint64 duena = datos.persona({.tipo = 1, .apellido = "Fernández", .nombre = "Marta"});
    const qint64 inquilino = datos.persona({.tipo = 2, .apellido = "Giménez", .nombre = "Lucas"});
    const qint64 casa = datos.inmueble({.propietario = duena, .calle = "Gurruchaga", .numero = "1534"});
    // The contract ends within 40 days of the fixed today, so it counts as close to expiry; the
    // task dated that day brings up "Tareas / Notas".
    const qint64 id = datos.contrato({.inmueble = casa, .inquilino = inquilino, .comienzo = "20230701",
                                      .vencimiento = "20250630"});
    datos.tarea(id, "20250601", "Renovar", 20250602, 20250602);
    auto ventana = crear();
    ventana->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(dialogos, (QStringList{"Contratos próximos a vencer", "Tareas / Notas"}));
}

// The index checks at start-up: a manual contract without next month's rent,
// and an ICL contract whose next range the series already covers.
TEST_F(TFPrincipalTest, ChequeosDeIndicesAlIniciar)
{
    // An office name keeps the welcome wizard from opening first.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'X'"));
    // Turns on automatic ICL in configuracion_sistema, which the second contract uses.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion_sistema SET valor = '1' WHERE campo = 'usa_icl_automatico'"));
    prueba::DatosEn datos(o.db());
    prueba::ContratoPrueba c;
    c.comienzo = QStringLiteral("20240601");
    c.vencimiento = QStringLiteral("20270531");
    // The same contract data is used twice: the first contract has no index, and the second gets
    // usaIcl and frequency 12 before its call.
    datos.contrato(c, 1000, 12);
    c.usaIcl = 1;
    c.frecuencia = 12;
    datos.contrato(c, 1000, 12);
    // Index rows at the contract start and at the end of its first year.
    o.db().ejecutar(QStringLiteral("INSERT INTO indice_contratos_locacion (fecha, valor) VALUES ('20240601', 10), "
                                   "('20250531', 12)"));

    auto ventana = crear();
    EXPECT_TRUE(accion(submenu(submenu(ventana->menuBar()->actions(), " Utilidades ")->actions(), "Índices / Indexación"),
                       "Ver y Aplicar Índices")
                    ->isEnabled());
    ventana->show();
    QApplication::processEvents();
    QApplication::processEvents();
    // Each index check opens its own dialog and posts one notice, in the same order.
    EXPECT_EQ(dialogos, (QStringList{"Contratos sin próxima cuota/monto", "Indexación - ICL"}));
    const QStringList avisos = o.avisador.textos();
    ASSERT_EQ(avisos.size(), 2);
    EXPECT_TRUE(avisos.at(0).contains("Hay contratos que NO tienen próxima cuota/monto definido."));
    EXPECT_TRUE(avisos.at(1).contains("  * ICL - (Índice Contratos Locacion)\r\n"));
}

TEST_F(TFPrincipalTest, UnaBaseSinLasTablasDelSistemaAbandonaElInicio)
{
    prueba::OficinaPrueba vieja;  // only the initial tables
    TDModule1 modulo;
    // Opened straight on the old file without a dialog runner, so only the constructor runs.
    ASSERT_TRUE(modulo.abrirArchivo(vieja.archivoBase(), nullptr));
    TFPrincipal::Opciones opciones;
    opciones.avisador = &o.avisador;
    TFPrincipal ventana(modulo, vieja.carpeta(), opciones);
    // The constructor alone abandons start-up and reports exactly one error.
    EXPECT_TRUE(ventana.inicioAbandonado());
    ASSERT_EQ(o.avisador.avisos.size(), 1u);
    EXPECT_EQ(o.avisador.avisos.at(0).tipo, prueba::AvisadorGrabador::Tipo::Error);
}

}  // namespace

// At start-up each issuer's key and certificate become files and the issuers
// are listed by CUIT; one whose CUIT cannot name a folder is left out and said so.
TEST_F(TFPrincipalTest, EmisoresDeComprobantesAlIniciar)
{
    o.db().ejecutar(QStringLiteral("INSERT INTO emisor_comprobante_fe (cuit, razon_social, clave, certificado) VALUES "
                                   "('20123456786', 'Primera SRL', 'CLAVE', 'CERT'), ('../20', 'Mala', 'CLAVE', 'CERT')"));
    auto ventana = crear();
    const ListaEmisoresComprobanteE &emisores = ventana->listaEmisoresComprobanteE();
    ASSERT_EQ(emisores.emisores().size(), 2);
    EXPECT_EQ(emisores.getPrimerEmisorComprobanteE()->razonSocial, QStringLiteral("Primera SRL"));
    EXPECT_EQ(emisores.getEmisorComprobanteE(QStringLiteral("20123456786")), emisores.getPrimerEmisorComprobanteE());
    // Lookup is by exact CUIT: one digit short returns nullptr.
    EXPECT_EQ(emisores.getEmisorComprobanteE(QStringLiteral("2012345678")), nullptr);
    // The key is written as internal/<CUIT>/clave.key under the office folder.
    EXPECT_TRUE(QFile::exists(o.carpeta() + QStringLiteral("/internal/20123456786/clave.key")));
    ASSERT_FALSE(o.avisador.textos().isEmpty());
    // The first notice must name the bad CUIT; its full text is streamed on failure.
    EXPECT_TRUE(o.avisador.textos().first().contains(QStringLiteral("../20"))) << o.avisador.textos().first().toStdString();
}

TEST_F(TFPrincipalTest, CadaEntradaDelMenuHaceLoSuyo)
{
    // An office name keeps the welcome wizard out of the recorded dialogs.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'X'"));
    auto ventana = crear();
    // What each enabled entry opens (the titles of its dialogs in order) or says.
    struct Efecto {
        const char *entrada;
        QStringList dialogos;
        QString aviso;
    };
    const QString rangoDeudores = QStringLiteral("Selección Rango Período");
    // Builds the two titles a tax-debtor entry opens: the period range choice, then the list with
    // the tax name in %1.
    const auto deudores = [&](const char *tasa) {
        return QStringList{rangoDeudores, QStringLiteral("Listado deudores %1 (Ene/2025 - Jun/2025)").arg(QString::fromUtf8(tasa))};
    };
    const QString sinLiquidaciones = QStringLiteral("No se encontraron liquidaciones con las opciones elegidas.");
    const QString sinInformacion = QStringLiteral("No hay información para mostrar");
    const QString reportesTasas = QStringLiteral("Utilidades > Impresiones / Reportes > Impuestos / Servicios > ");
    // Tax entries are keyed by name alone because their shared path prefix is stripped at lookup;
    // every other row uses the full path.
    const std::vector<Efecto> efectos = {
        {"Contratos > Nuevo Contrato", {"Nuevo Contrato"}, {}},
        {"Utilidades > Generar Liquidaciones", {"Generar Liquidaciones"}, {}},
        {"Inmuebles > Nuevo Inmueble", {"Inmuebles"}, {}},
        {"Personas > Nuevo Propietario", {"Alta Propietario"}, {}},
        {"Personas > Nuevo Inquilino", {"Alta Inquilino"}, {}},
        {"Personas > Nuevo Garante", {"Alta Garante"}, {}},
        {"Utilidades > Impresiones / Reportes > Alquileres Devengados > Todos", {rangoDeudores}, sinLiquidaciones},
        {"Utilidades > Impresiones / Reportes > Alquileres Devengados > Adeudados", {rangoDeudores}, sinLiquidaciones},
        {"Utilidades > Impresiones / Reportes > Alquileres Devengados > Cobrados > Todos", {rangoDeudores},
         sinLiquidaciones},
        {"Utilidades > Impresiones / Reportes > Alquileres Devengados > Cobrados > Pendientes al Propietario",
         {rangoDeudores},
         "No se encontraron liquidaciones pendientes para el rango de periodo seleccionado."},
        {"Utilidades > Impresiones / Reportes > Alquileres Percibidos",
         {},
         "Para ver el listado detallado de alquileres percibidos utilice la solapa de \"Movimientos\"."},
        {"Utilidades > Impresiones / Reportes > Próximos Vencimientos",
         {"Selección Rango de Fechas"},
         "No hay contratos que tengas su vencimiento entre las fechas indicadas."},
        {"Utilidades > Impresiones / Reportes > Listados > Propietarios > Activos", {}, sinInformacion},
        {"Utilidades > Impresiones / Reportes > Listados > Propietarios > Todos", {}, sinInformacion},
        {"Utilidades > Impresiones / Reportes > Listados > Inquilinos > Activos", {}, sinInformacion},
        {"Utilidades > Impresiones / Reportes > Listados > Inquilinos > Todos", {}, sinInformacion},
        {"Utilidades > Impresiones / Reportes > Listados > Garantes > Activos", {}, sinInformacion},
        {"Utilidades > Impresiones / Reportes > Listados > Garantes > Todos", {}, sinInformacion},
        {"Utilidades > Impresiones / Reportes > Fichas > Formulario de Persona", {"Formulario - Ficha de Persona"}, {}},
        {"Utilidades > Impresiones / Reportes > Fichas > Formulario de Inmueble", {"Formulario - Ficha de Inmueble"}, {}},
        {"Utilidades > Impresiones / Reportes > Generar Etiquetas > Propietarios", {"Etiquetas Propietarios"}, {}},
        {"Utilidades > Impresiones / Reportes > Generar Etiquetas > Inquilinos", {"Etiquetas Inquilinos"}, {}},
        {"Utilidades > Impresiones / Reportes > Emisión Recibos por mes > Para Inquilinos", {"Emision Recibos Mes"}, {}},
        {"Utilidades > Impresiones / Reportes > Emisión Recibos por mes > Para Propietarios", {"Emision Recibos Mes"}, {}},
        {"Utilidades > Impresiones / Reportes > Recibo Vacio", {"Factura Vacia"}, {}},
        {"Deudores ABL", deudores("ABL"), {}},
        {"Deudores Agua", deudores("Agua"), {}},
        {"Deudores Luz", deudores("Luz"), {}},
        {"Deudores Gas", deudores("Gas"), {}},
        {"Deudores Teléfono", deudores("Teléfono"), {}},
        {"Deudores Expensas", deudores("Expensas"), {}},
        {"Deudores Rentas", deudores("Rentas"), {}},
        {"Deudores Tasa 8", deudores("Tasa 8"), {}},
        {"Deudores Tasa 9", deudores("Tasa 9"), {}},
        {"Deudores Tasa 10", deudores("Tasa 10"), {}},
        {"Utilidades > Sincronizar", {"Sincronización"}, {}},
        {"Utilidades > Backup > Realizar Backup", {"Backup - Resguardo de datos"}, {}},
        {"Archivo > Configuracion General", {"Configuración"}, {}},
        {"Archivo > Cambiar Clave", {"Cambiar Clave"}, {}},
        {"Utilidades > Historial Acciones / Auditoría", {"Historial Acciones"}, {}},
        {"Utilidades > Backup > Restaurar Backup Online", {}, "El programa de restaración no está disponible."},
        {"Utilidades > Comprobantes Electrónicos", {"Comprobantes Electrónicos"}, {}},
        {"Utilidades > Índices / Indexación > Importar Índices", {"Importar Índices"}, {}},
        // Without a sender the composer says how to configure one instead of opening.
        {"Utilidades > Envío de Emails > Otro...", {}, ModeloEnvioEmail::kSinRemitente},
        {"Utilidades > Emails Enviados", {"Emails Enviados"}, {}},
        {"Ayuda > Introducción al Tenvora", {"Introducción al Tenvora"}, {}},
        {"Ayuda > Preguntas Frecuentes",
         {},
         "No se pudo abrir el navegador. Visite: https://www.tenvora.com.ar/preguntas-frecuentes"},
        {"Ayuda > Soporte técnico", {"Soporte técnico"}, {}},
        {"Ayuda > Acerca De", {"Acerca de Tenvora"}, {}},
    };

    QList<QPair<QString, QAction *>> finales;
    // Each top-level caption is trimmed to start the path, so rows read "Archivo > ..." and so on.
    for (QAction *a : ventana->menuBar()->actions())
        entradasFinales(a->menu(), a->text().trimmed(), finales);
    QStringList probadas;
    for (const auto &[camino, accion] : finales) {
        // Disabled entries and Salir are not triggered and need no row.
        if (!accion->isEnabled() || camino == QStringLiteral("Archivo > Salir"))
            continue;
        // Worked: "Utilidades > Impresiones / Reportes > Impuestos / Servicios > Deudores Agua"
        // becomes "Deudores Agua".
        const QString nombre = camino.startsWith(reportesTasas) ? camino.mid(reportesTasas.size()) : camino;
        const auto efecto = std::find_if(efectos.begin(), efectos.end(),
                                         [&](const Efecto &e) { return nombre == QString::fromUtf8(e.entrada); });
        // Stops the test at the first enabled entry the table does not know.
        ASSERT_NE(efecto, efectos.end()) << "entrada sin efecto esperado: " << camino.toStdString();
        dialogos.clear();
        // Notices are not cleared between entries, so only those added by this trigger are
        // compared; an empty aviso means none is expected.
        const qsizetype avisosAntes = o.avisador.textos().size();
        accion->trigger();
        EXPECT_EQ(dialogos, efecto->dialogos) << camino.toStdString() << " abre: " << dialogos.join(" | ").toStdString();
        EXPECT_EQ(o.avisador.textos().mid(avisosAntes),
                  efecto->aviso.isEmpty() ? QStringList{} : QStringList{efecto->aviso})
            << camino.toStdString();
        probadas << nombre;
    }
    // The count matches the table only when each row was reached by exactly one entry.
    EXPECT_EQ(probadas.size(), qsizetype(efectos.size()));  // no row of the table is left untried
}

/*
 * Builds, from the database, everything the contract screen shows: the contract, its property and
 * administration, the people's panels, the custom-field layouts, the caption/value texts, the
 * printed sheet rows, the settlement grid and balance, the end alarm and the time line. cargar is
 * the entry point. It reads the contract first and gives up when there is none, then fills one
 * DetalleContrato field by field, and later steps read earlier ones. The static helpers do small
 * writes, prepare the workbook path, export the grid and format text. Dates are kept as yyyyMMdd
 * strings, so max, min and < work on them lexically and rely on that fixed width.
 */
#include "settlements/detallecontrato.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/impuestos.h"
#include "core/numeros.h"
#include "core/opcionessistema.h"
#include "records/cargacontratos.h"
#include "records/inmuebles.h"
#include "records/personas.h"
#include "records/tareascontrato.h"
#include "settlements/totalesserviciosfijos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <set>

namespace tenvora {

namespace {

// An empty date stays empty instead of being passed to FechaDDMMAAAA; any other date goes through
// FechaDDMMAAAA and then FechaMesAbreviado with "-" as separator.
QString fechaCorta(const QString &fecha)
{
    return fecha.isEmpty() ? QString() : FechaMesAbreviado(FechaDDMMAAAA(fecha), QStringLiteral("-"));
}

// Trims every part and drops the blank ones, so a missing value leaves no stray separator; {"111",
// " ", "222 "} with " / " gives "111 / 222".
QString unirNoVacios(const QStringList &partes, const QString &separador)
{
    QStringList llenos;
    for (const QString &p : partes)
        if (!p.trimmed().isEmpty())
            llenos << p.trimmed();
    return llenos.join(separador);
}

// Only the two outer ends are trimmed, so an empty middle phone leaves six spaces between the
// other two.
QString telefonos(const TPersona &p)
{
    return QStringList{p.telefono_1, p.telefono_2, p.telefono_3}.join(QStringLiteral("   ")).trimmed();
}

// Name, phones and e-mail of one or two people of the "Contrato" tab.
std::vector<DatoPanel> resumenPersonas(const std::vector<TPersona> &personas)
{
    // Names are joined with " y " as they come, with no blank filter, while phones and e-mails go
    // through unirNoVacios.
    QStringList nombres, tels, emails;
    for (const TPersona &p : personas) {
        nombres << p.getNombreCompleto();
        tels << telefonos(p);
        emails << p.email;
    }
    return {{QStringLiteral("Nombre:"), nombres.join(QStringLiteral(" y "))},
            {QStringLiteral("Teléfonos:"), unirNoVacios(tels, QStringLiteral(" / "))},
            {QStringLiteral("Email:"), unirNoVacios(emails, QStringLiteral(" / "))}};
}

}  // namespace

// "A" when there is no second code, "A / B" when there is.
QString DetalleContrato::codigoInternoCompleto() const
{
    return contrato.codigo_interno_2.isEmpty() ? contrato.codigo_interno
                                               : contrato.codigo_interno + QStringLiteral(" / ") + contrato.codigo_interno_2;
}

// For example "Contrato: 12 / 12B - " followed by the property's full address.
QString DetalleContrato::titulo() const
{
    return QStringLiteral("Contrato: ") + codigoInternoCompleto() + QStringLiteral(" - ") + inmueble.getDireccionCompleta();
}

// Keeps only the digits, so "20 12345678 9" or "20-12345678-9" both become "20123456789" before
// the length check.
QString DetalleContrato::CuitConGuiones(const QString &cuit)
{
    QString digitos;
    for (const QChar c : cuit)
        if (c.isDigit())
            digitos += c;
    // Any count other than 11 returns the input exactly as given, not the stripped digits.
    if (digitos.size() != 11)
        return cuit;
    return digitos.left(2) + u'-' + digitos.mid(2, 8) + u'-' + digitos.right(1);
}

PanelPersona DetalleContrato::panelPersona(const TPersona &p, int idtipopersona, const QString &titulo)
{
    PanelPersona panel;
    panel.id = p.id;
    panel.idtipopersona = idtipopersona;
    panel.titulo = titulo;
    panel.email = p.email;
    panel.telefono1 = p.telefono_1;
    // Caption/value pairs in screen order; the birthday goes through fechaCorta, so an empty date
    // stays blank.
    panel.datos = {{QStringLiteral("Nombre:"), p.nombre},
                   {QStringLiteral("Apellido:"), p.apellido},
                   {QStringLiteral("Tipo / Nro Doc:"), p.dni},
                   {QStringLiteral("CUIT / CUIL:"), p.cuit},
                   {QStringLiteral("Condición IVA:"), p.condicion_iva},
                   {QStringLiteral("Email:"), p.email},
                   {QStringLiteral("Tel1:"), p.telefono_1},
                   {QStringLiteral("Tel2:"), p.telefono_2},
                   {QStringLiteral("Tel3:"), p.telefono_3},
                   {QStringLiteral("Dirección:"), p.direccion},
                   {QStringLiteral("CP:"), p.cp},
                   {QStringLiteral("Ciudad:"), p.ciudad},
                   {QStringLiteral("Provincia:"), p.provincia},
                   {QStringLiteral("Pais:"), p.pais},
                   {QStringLiteral("Cumpleaños:"), fechaCorta(p.fecha_cumpleanos)},
                   {QStringLiteral("Banco:"), p.banco},
                   {QStringLiteral("Cta. Bancaria:"), p.cta_bancaria},
                   {QStringLiteral("Notas:"), p.notas}};
    // Six pairs, each contact name followed by its phone; both phone captions read "Telefono:".
    panel.contactos = {{QStringLiteral("Contacto 1:"), p.contacto1}, {QStringLiteral("Telefono:"), p.contacto1_telefono},
                       {QStringLiteral("Contacto 2:"), p.contacto2}, {QStringLiteral("Telefono:"), p.contacto2_telefono},
                       {QStringLiteral("Contacto 3:"), p.contacto3}, {QStringLiteral("Telefono:"), p.contacto3_telefono}};
    // Values are keyed by field id, so a repeated id keeps the last value read.
    for (const TCampoPersonalizadoData &valor : p.camposPersonalizados)
        panel.valoresPersonalizados[valor.idcampopersonalizado] = valor.valor;
    return panel;
}

GrupoCamposPersonalizados DetalleContrato::ArmarCamposPersonalizados(BaseDatos &db, int idtipopersona)
{
    GrupoCamposPersonalizados grupo;
    const std::vector<TCampoPersonalizado> campos = ObtenerCamposPersonalizados(db, idtipopersona);
    int n = 0;
    for (const TCampoPersonalizado &campo : campos) {
        // Fields fill rows of three, left to right. Column 1..3 gives left offsets 119, 389 and
        // 659; row 1, 2... gives tops 24, 54...
        const int columna = n % 3 + 1;
        const int fila = n / 3 + 1;
        grupo.campos.push_back({campo.id, campo.nombre + u':', 270 * columna - 151, 30 * fila - 6});
        ++n;
    }
    if (n > 0)
        grupo.alto = 30 * ((n + 2) / 3) + 38;
    return grupo;
}

bool DetalleContrato::MarcarParaExportar(BaseDatos &db, qint64 idcontrato)
{
    // The row is touched only when exportado is not already 0, so a count above 0 means it really
    // changed. IS NULL is needed because "exportado <> 0" is not true for NULL.
    return db.ejecutar(QStringLiteral("UPDATE contratos SET exportado = 0 WHERE id = :id AND "
                                      "(exportado IS NULL OR exportado <> 0)"),
                       {{QStringLiteral(":id"), idcontrato}}) > 0;
}

void DetalleContrato::GuardarNotas(BaseDatos &db, qint64 idcontrato, const QString &notas)
{
    // The result is not checked; an id with no row simply changes nothing.
    db.ejecutar(QStringLiteral("UPDATE contratos SET notas = :notas WHERE id = :id"),
                {{QStringLiteral(":notas"), notas}, {QStringLiteral(":id"), idcontrato}});
}

QString DetalleContrato::RutaPlanilla(const QString &carpetaOficina, qint64 idcontrato)
{
    // Only builds the path, for example <carpeta>/planillas/57.xls for contract 57; it does not
    // look at the disk.
    return QDir(carpetaOficina).filePath(QStringLiteral("planillas/%1.xls").arg(idcontrato));
}

QString DetalleContrato::PrepararPlanilla(const QString &carpetaOficina, qint64 idcontrato)
{
    const QString ruta = RutaPlanilla(carpetaOficina, idcontrato);
    // Copies only when the workbook is missing, so an existing one is never replaced. The copy's
    // result is not checked, and the path is returned even if the template or folder is absent.
    if (!QFileInfo::exists(ruta))
        QFile::copy(QDir(carpetaOficina).filePath(QStringLiteral("planillas/template.xls")), ruta);
    return ruta;
}

TablaLista DetalleContrato::TablaExportacionGrilla(const std::vector<FilaGrillaLiquidaciones> &filas,
                                                  const TImpuestos &impuestos)
{
    using G = GrillaLiquidaciones;
    TablaLista tabla;
    const QStringList titulos = G::titulos(impuestos);
    // Column ids keep the grid's own index, so they skip a number where the id column is left out.
    // Captions lose their line breaks and are simplified; every column gets width 12.
    for (int c = 0; c < G::kColumnas; ++c) {
        if (c == G::kIdLiquidacion)
            continue;
        ColumnaLista columna;
        columna.id = c;
        columna.titulo = QString(titulos.value(c)).replace(u'\n', u' ').simplified();
        columna.ancho = 12;
        tabla.columnas.push_back(columna);
    }
    // Separator rows are dropped. Each remaining row gives kColumnas - 1 cells in the same order
    // as the columns. value() yields an empty cell when a row is short.
    for (const FilaGrillaLiquidaciones &f : filas) {
        if (f.tipo == FilaGrillaLiquidaciones::Tipo::Separador)
            continue;
        QStringList celdas;
        for (int c = 0; c < G::kColumnas; ++c)
            if (c != G::kIdLiquidacion)
                celdas << QString(f.celdas.value(c)).replace(u'\n', u' ').trimmed();
        tabla.filas.push_back(celdas);
    }
    return tabla;
}

QString DetalleContrato::TextoVencimiento(const TContrato &contrato, const QDate &hoy)
{
    // The day count comes from QDate::daysTo, so it turns negative once the end date has passed.
    const QDate fin = FechaAValor(contrato.fecha_vencimiento);
    return QStringLiteral("Este contrato vence el día ") + FechaDDMMAAAA(contrato.fecha_vencimiento) +
           QStringLiteral("\rRestan ") + QString::number(hoy.daysTo(fin)) + QStringLiteral(" días.");
}

LineaTemporal DetalleContrato::ArmarLineaTemporal(const TContrato &contrato, const std::vector<LiquidacionGrilla> &filas,
                                                  const QDate &hoy, int dias)
{
    LineaTemporal linea;
    linea.desde = contrato.fecha_comienzo;
    linea.hasta = contrato.fecha_vencimiento;
    // The window is today ± dias, clipped to the contract. For a contract from 20230101 to
    // 20251231, today 2024-06-15 and dias 30, it gives 20240516 to 20240715.
    linea.ventanaDesde = std::max(linea.desde, hoy.addDays(-dias).toString(QStringLiteral("yyyyMMdd")));
    linea.ventanaHasta = std::min(linea.hasta, hoy.addDays(dias).toString(QStringLiteral("yyyyMMdd")));
    // For example, a contract ended 20231231 with dias 30 gets 20231101 to 20231231, still not
    // before its start.
    if (linea.ventanaHasta < linea.ventanaDesde) {  // an ended contract: its own last days
        linea.ventanaDesde =
            std::max(linea.desde, FechaAValor(linea.hasta).addDays(-2 * dias).toString(QStringLiteral("yyyyMMdd")));
        linea.ventanaHasta = linea.hasta;
    }

    // The three latest months that have settlement rows.
    std::set<QString> meses;
    // The set keeps each mes_pago once, in ascending string order.
    for (const LiquidacionGrilla &f : filas)
        meses.insert(f.liquidacion.mes_pago);
    std::set<QString> ultimos;
    // Walks from the largest value down and stops at three, or at fewer when fewer months exist.
    for (auto it = meses.rbegin(); it != meses.rend() && ultimos.size() < 3; ++it)
        ultimos.insert(*it);

    const QString simbolo = contrato.moneda_simbolo;
    for (const LiquidacionGrilla &f : filas) {
        const TLiquidacion &l = f.liquidacion;
        // Rows outside those months give no marker. A row inside them gives one marker per
        // non-empty payment date, so zero, one or two.
        if (!ultimos.count(l.mes_pago))
            continue;
        // The hint's tail: the instalment number and the amount paid to two decimals, after the
        // currency symbol.
        const QString pie = QStringLiteral("\n\rCuota: ") + QString::number(l.cuota) + QStringLiteral(" - ") + simbolo +
                            u' ' + l.monto_pagado.texto(2);
        if (!l.fecha_liquidacion.isEmpty()) {
            const QString f2 = FechaDDMMAAAA(l.fecha_liquidacion);
            // false marks the tenant's payment; the owner's marker below passes true.
            linea.marcadores.push_back({false, l.fecha_liquidacion, QStringLiteral("Pago Inquilino\n\r") + f2,
                                        QStringLiteral("Pago Inquilino - ") + f2 + pie});
        }
        if (!l.fecha_liquidacion_propietario.isEmpty()) {
            const QString f2 = FechaDDMMAAAA(l.fecha_liquidacion_propietario);
            linea.marcadores.push_back({true, l.fecha_liquidacion_propietario, QStringLiteral("Pago Propietario\n\r") + f2,
                                        QStringLiteral("Pago Propietario  - ") + f2 + pie});
        }
    }
    // The window always takes in the markers, a few days around them.
    const auto [primero, ultimo] = std::minmax_element(
        linea.marcadores.begin(), linea.marcadores.end(),
        [](const MarcadorLineaTemporal &a, const MarcadorLineaTemporal &b) { return a.fecha < b.fecha; });
    // With no markers the window stays as computed above.
    if (primero != linea.marcadores.end()) {
        const auto corrida = [](const QString &fecha, int dias) {
            return FechaAValor(fecha).addDays(dias).toString(QStringLiteral("yyyyMMdd"));
        };
        // The window is only widened, never narrowed, and keeps a 5-day margin inside the
        // contract's limits. An earliest marker of 20240410 against a start of 20240516 moves the
        // start to 20240405.
        if (primero->fecha < linea.ventanaDesde)
            linea.ventanaDesde = std::max(linea.desde, corrida(primero->fecha, -5));
        if (ultimo->fecha > linea.ventanaHasta)
            linea.ventanaHasta = std::min(linea.hasta, corrida(ultimo->fecha, 5));
    }
    // Stored in the same yyyyMMdd form as the window so the view can compare them.
    linea.hoy = hoy.toString(QStringLiteral("yyyyMMdd"));
    return linea;
}

// Rows come in block order: contract data, each person, property, administration, then notes.
// Several values are looked up by caption in datosContrato, so they are empty unless cargar has
// filled it.
std::vector<DetalleContrato::FilaHoja> DetalleContrato::hojaContrato() const
{
    std::vector<FilaHoja> filas;
    const QString datos = QStringLiteral("Datos del contrato");
    const auto fechaHoja = [](const QString &f) {
        return f.isEmpty() ? QString() : FechaMesAbreviado(FechaDDMMAAAA(f), QStringLiteral("/"));
    };
    const TContrato &c = contrato;
    filas.push_back({datos, QStringLiteral("Fecha de Comienzo:"), fechaHoja(c.fecha_comienzo)});
    filas.push_back({datos, QStringLiteral("Fecha de Vencimiento:"), fechaHoja(c.fecha_vencimiento)});
    // The rescission row is always present; without a date both its caption and its value are
    // empty.
    filas.push_back({datos, c.fecha_resicion.isEmpty() ? QString() : QStringLiteral("Fecha de Resición:"),
                     fechaHoja(c.fecha_resicion)});
    filas.push_back({datos, QStringLiteral("Día Vencimiento Pago:"), c.dia_vencimiento_pago});
    // Returns the first pair whose caption matches exactly and an empty text when none does. The
    // captions below must stay the same as those cargar pushes.
    const auto dato = [this](const QString &etiqueta) {
        for (const DatoPanel &d : datosContrato)
            if (d.first == etiqueta)
                return d.second;
        return QString();
    };
    // cargar joins the rent ranges with "\r\n"; the sheet wants plain "\n".
    filas.push_back({datos, QStringLiteral("Precio de Alquiler:"), dato(QStringLiteral("Precio Alquiler:"))
                                                                       .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))});
    filas.push_back({datos, QStringLiteral("Monto Administrativo:"), dato(QStringLiteral("Honorarios:"))});
    filas.push_back({datos, QStringLiteral("Monto Punitorios:"), dato(QStringLiteral("Punitorios:"))});
    filas.push_back({datos, QStringLiteral("Depósito de garantía:"), dato(QStringLiteral("Depósito:"))});
    for (const auto &[bloque, p] : personasHoja) {
        // Blank name and surname skip the whole block, which covers the empty TPersona used when a
        // tenant or owner is missing.
        if (p.nombre.trimmed().isEmpty() && p.apellido.trimmed().isEmpty())
            continue;
        filas.push_back({bloque, QStringLiteral("Nombre y Apellido:"), p.getApellidoNombre(QStringLiteral(", "))});
        filas.push_back({bloque, QStringLiteral("Nro. Doc:"), p.dni});
        filas.push_back({bloque, QStringLiteral("CUIT:"), p.cuit});
        filas.push_back({bloque, QStringLiteral("Teléfono:"), telefonos(p)});
        filas.push_back({bloque, QStringLiteral("E-Mail:"), p.email});
        filas.push_back({bloque, QStringLiteral("Dirección:"), p.direccion});
        filas.push_back({bloque, QStringLiteral("CP:"), p.cp});
    }
    const QString inm = QStringLiteral("Inmueble");
    filas.push_back({inm, QStringLiteral("Dirección:"), inmueble.getDireccionCompleta()});
    filas.push_back({inm, QStringLiteral("Localidad:"), inmueble.localidad});
    filas.push_back({inm, QStringLiteral("CP:"), inmueble.cp});
    const QString adm = QStringLiteral("Administración");
    filas.push_back({adm, QStringLiteral("Administrador:"), administracion.administrador});
    filas.push_back({adm, QStringLiteral("Teléfonos:"),
                     QStringList{administracion.administrador_telefono_1, administracion.administrador_telefono_2,
                                 administracion.administrador_telefono_3}
                         .join(QStringLiteral("   "))
                         .trimmed()});
    filas.push_back({adm, QStringLiteral("Dirección:"), administracion.direccion});
    if (!c.notas.trimmed().isEmpty())
        filas.push_back({QStringLiteral("Notas"), QString(), QString(c.notas).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n')});
    return filas;
}

std::optional<DetalleContrato> DetalleContrato::cargar(BaseDatos &db, qint64 idcontrato, const ConfiguracionLocal &config,
                                                       const QDate &hoy, bool conGrilla)
{
    std::optional<TContrato> contrato = obtenerContrato(db, idcontrato);
    // The only case that yields no detail. A missing property, administration or person falls back
    // to a default record instead.
    if (!contrato)
        return std::nullopt;
    DetalleContrato d;
    d.contrato = std::move(*contrato);
    const TContrato &c = d.contrato;
    d.inmueble = ObtenerInmueble(db, c.idinmueble).value_or(TInmueble());
    d.administracion = ObtenerAdministracion(db, d.inmueble.idadministracion).value_or(TAdministracion());
    // Kinds 1 to 3 go to indexes 0 to 2, the same mapping camposDeTipo uses.
    for (int tipo = 1; tipo <= 3; ++tipo)
        d.camposPersonalizados[static_cast<size_t>(tipo - 1)] = ArmarCamposPersonalizados(db, tipo);

    // People: tenant 1 and owner 1 always (an empty panel when missing), the
    // second ones when set, the guarantors that are set.
    const auto persona = [&db](qint64 id) { return ObtenerPersona(db, id).value_or(TPersona()); };
    std::vector<TPersona> inquilinos, propietarios;
    // The first tenant and the first owner are added even with id 0, so those tabs always have a
    // panel.
    inquilinos.push_back(persona(c.idinquilino1));
    if (c.idinquilino2 > 0)
        inquilinos.push_back(persona(c.idinquilino2));
    propietarios.push_back(persona(d.inmueble.idpropietario1));
    if (d.inmueble.idpropietario2 > 0)
        propietarios.push_back(persona(d.inmueble.idpropietario2));
    for (size_t i = 0; i < inquilinos.size(); ++i)
        d.inquilinos.push_back(panelPersona(inquilinos[i], TPersona::Inquilino, QStringLiteral("Inquilino %1").arg(i + 1)));
    for (size_t i = 0; i < propietarios.size(); ++i)
        d.propietarios.push_back(
            panelPersona(propietarios[i], TPersona::Propietario, QStringLiteral("Propietario %1").arg(i + 1)));
    const qint64 garantes[] = {c.idgarante1, c.idgarante2, c.idgarante3};
    // personasHoja order is tenants, then owners, then guarantors, each titled like its panel.
    for (size_t i = 0; i < inquilinos.size(); ++i)
        d.personasHoja.emplace_back(QStringLiteral("Inquilino %1").arg(i + 1), inquilinos[i]);
    for (size_t i = 0; i < propietarios.size(); ++i)
        d.personasHoja.emplace_back(QStringLiteral("Propietario %1").arg(i + 1), propietarios[i]);
    // A guarantor keeps its slot number: with only idgarante2 set there is one panel, titled
    // "Garante 2".
    for (int i = 0; i < 3; ++i) {
        if (garantes[i] <= 0)
            continue;
        TPersona garante = persona(garantes[i]);
        d.garantes.push_back(panelPersona(garante, TPersona::Garante, QStringLiteral("Garante %1").arg(i + 1)));
        d.personasHoja.emplace_back(QStringLiteral("Garante %1").arg(i + 1), std::move(garante));
    }

    // " Inmueble / Administración "
    const TInmueble &in = d.inmueble;
    const TAdministracion &ad = d.administracion;
    // A number of 0 is shown as blank rather than "0".
    d.datosInmueble = {{QStringLiteral("Calle:"), in.calle},
                       {QStringLiteral("Número:"), in.numero ? QString::number(in.numero) : QString()},
                       {QStringLiteral("Piso:"), in.piso},
                       {QStringLiteral("Depto:"), in.depto},
                       {QStringLiteral("Localidad:"), in.localidad},
                       {QStringLiteral("CP:"), in.cp},
                       {QStringLiteral("Tipo Inmueble:"), in.tipoinmueble},
                       {QStringLiteral("Clase:"), in.getNombreClaseInmueble()},
                       {QStringLiteral("Observaciones:"), in.observaciones}};
    d.datosAdministrador = {{QStringLiteral("Administrador:"), ad.administrador},
                            {QStringLiteral("Cta. Bancaria:"), ad.cta_bancaria},
                            {QStringLiteral("Dirección:"), ad.direccion},
                            {QStringLiteral("CP:"), ad.cp},
                            {QStringLiteral("Email:"), ad.email},
                            {QStringLiteral("Tel1:"), ad.administrador_telefono_1},
                            {QStringLiteral("Tel2:"), ad.administrador_telefono_2},
                            {QStringLiteral("Tel3:"), ad.administrador_telefono_3}};
    d.datosEncargado = {{QStringLiteral("Encargado:"), ad.encargado},
                        {QStringLiteral("Tel1:"), ad.encargado_telefono_1},
                        {QStringLiteral("Tel2:"), ad.encargado_telefono_2},
                        {QStringLiteral("Tel3:"), ad.encargado_telefono_3}};

    // " Datos del Contrato "
    const QString simbolo = c.moneda_simbolo;
    d.datosContrato.push_back({QStringLiteral("Fecha Comienzo:"), fechaCorta(c.fecha_comienzo)});
    d.datosContrato.push_back({QStringLiteral("Fecha Vencimiento:"), fechaCorta(c.fecha_vencimiento)});
    if (!c.fecha_resicion.isEmpty())
        d.datosContrato.push_back({QStringLiteral("Fecha Rescisión:"), fechaCorta(c.fecha_resicion)});
    d.datosContrato.push_back({QStringLiteral("Día Vencimiento:"), c.dia_vencimiento_pago});
    QStringList rangos;
    for (const TMontoAlquiler &m : c.montos_alquiler)
        rangos << QStringLiteral("Cuotas %1 a %2: %3 %4").arg(m.cuota_desde).arg(m.cuota_hasta).arg(simbolo).arg(m.precio);
    d.datosContrato.push_back({QStringLiteral("Precio Alquiler:"), rangos.join(QStringLiteral("\r\n"))});
    // The indexation row appears only when the stored index code is above 0, and names that index
    // with its frequency in months.
    if (CodigoGuardado(c.usa_icl) > 0)
        d.datosContrato.push_back({QStringLiteral("Indexación:"), NombreIndice(CodigoGuardado(c.usa_icl)) + QStringLiteral(" (%1 meses)")
                                                                      .arg(c.frecuencia_indexacion)});
    // Takes the issuer of the electronic receipt with the highest id for this contract. When the
    // result is blank the row is left out.
    const QString emisor = db.valor(QStringLiteral("SELECT emisor_cuit FROM comprobante_fe WHERE idcontrato = :id "
                                                   "ORDER BY id DESC LIMIT 1"),
                                    {{QStringLiteral(":id"), idcontrato}})
                               .toString();
    if (!emisor.trimmed().isEmpty())
        d.datosContrato.push_back({QStringLiteral("CUIT Emisor Actual:"), CuitConGuiones(emisor.trimmed())});
    // A fixed amount shows the symbol and two decimals; any other type shows the short number
    // followed by " %". Punitorios follow the same rule.
    d.datosContrato.push_back({QStringLiteral("Honorarios:"), c.tipo_monto_admin == TipoMontoAdmin::MontoFijo
                                                                   ? simbolo + u' ' + c.monto_admin.texto(2)
                                                                   : c.monto_admin.textoCorto() + QStringLiteral(" %")});
    d.datosContrato.push_back({QStringLiteral("Punitorios:"), c.tipo_monto_punitorios == TipoMontoPunitorios::MontoFijoDiario
                                                                   ? simbolo + u' ' + c.monto_punitorios.texto(2)
                                                                   : c.monto_punitorios.textoCorto() + QStringLiteral(" %")});
    static const QStringList facturas{QStringLiteral("-"), QStringLiteral("Factura A"), QStringLiteral("Factura B"),
                                      QStringLiteral("Factura C")};
    // The stored code indexes the list; 0 or any code outside 0..3 shows "-".
    QString factura = facturas.value(CodigoGuardado(c.tipo_factura_honorarios), QStringLiteral("-"));
    // " (E)" is added only for the two receipt types whose names end in T3.
    if (c.tipo_recibo_propietario == TipoReciboPropietario::AlquilerYHonorariosT3 ||
        c.tipo_recibo_propietario == TipoReciboPropietario::AlquilerMenosHonorariosYHonorariosT3)
        factura += QStringLiteral(" (E)");
    d.datosContrato.push_back({QStringLiteral("Facturación:"), factura});
    d.datosContrato.push_back({QStringLiteral("Depósito:"), c.deposito_garantia_moneda_simbolo + u' ' +
                                                                QString::number(c.deposito_garantia)});

    // For example "Sarmiento 450 - 3 B". A missing number still leaves both spaces around the
    // empty part.
    d.contratoInmuebleDireccion = in.calle + u' ' + (in.numero ? QString::number(in.numero) : QString()) +
                                  QStringLiteral(" - ") + in.piso + u' ' + in.depto;
    d.contratoInmuebleLocalidad = in.localidad;
    d.contratoPropietario = resumenPersonas(propietarios);
    d.contratoInquilino = resumenPersonas(inquilinos);

    // Grid and balance.
    if (conGrilla)
        d.grilla = LeerDatosGrillaLiquidaciones(db, c, CompletarNombresImpuestos(db));
    // The balance needs both the loaded grid and the switch; otherwise saldo keeps its default.
    const bool mostrarSaldos = conGrilla && config.interruptor(Interruptor::MostrarSaldos);
    if (mostrarSaldos) {
        try {
            d.saldo = CalcularSaldoContrato(c, d.grilla.lista(), ObtenerTotalesServiciosFijos(db, idcontrato), hoy);
        } catch (const ErrorConversion &) {
            d.saldo = {};
        }
    }
    // Built in every case; the flag tells the text whether balances are shown.
    d.textoSaldo = d.saldo.texto(mostrarSaldos, simbolo);

    // End-of-contract image: the end date not after today plus the alarm days.
    const QString limite = hoy.addDays(config.alarmaDiasVencimientoContrato()).toString(QStringLiteral("yyyyMMdd"));
    // With today 2024-06-15 and 60 alarm days the limit is 20240814. An end of 20240801 triggers
    // the alarm, and so does any end already past; an empty end date never does.
    d.alarmaVencimiento = !c.fecha_vencimiento.isEmpty() && c.fecha_vencimiento <= limite;
    if (d.alarmaVencimiento)
        d.textoAlarmaVencimiento = TextoVencimiento(c, hoy);
    // Needs both the system setting equal to 1 and an index code on the contract.
    d.calculoIndexacionHabilitado = ObtenerConfigSistemaEntero(db, QStringLiteral("usa_icl_automatico")) == 1 && CodigoGuardado(c.usa_icl) > 0;
    d.cantidadTareas = TareasContrato::CantidadTareas(db, idcontrato);
    // Without conGrilla the grid is never read, so the time line uses the rows of the default
    // grid.
    d.lineaTemporal = ArmarLineaTemporal(c, d.grilla.filas, hoy, config.diasLineaTemporal());
    return d;
}

}  // namespace tenvora

/*
 * Runs the monthly bulk issue of receipts. ejecutar checks the manual date and the
 * Saltear/Cantidad limits, then seleccionar fetches the liquidaciones ids of the period with one
 * query built from the type, order and limits. For each id, ejecutar loads a ContextoRecibo and
 * optionally asks for confirmation. It then hands the row to inquilinoT1, inquilinoT2 or
 * propietarioT1, which compute the amount, build and show the document, and save a PDF copy. Every
 * message and question goes through the Avisador, and the database and audit lines come from the
 * TDModule1. The receipts that were emitted are collected and returned.
 */
#include "documents/emisionrecibosmes.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/entradas.h"
#include "core/fechas.h"
#include "documents/copiapdfrecibo.h"
#include "documents/documentorecibot2.h"
#include "documents/numeroenletras.h"
#include "settlements/recibo.h"

#include <QSqlQuery>

namespace tenvora {

namespace {

// Returns an SQL ordering expression. Carpeta falls through to a numeric cast, so folder "10"
// sorts after "9" instead of before it.
QString claveOrden(EmisionRecibosMes::Orden orden)
{
    using O = EmisionRecibosMes::Orden;
    switch (orden) {
    case O::CodigoInterno:
        return QStringLiteral("c.codigo_interno_2");
    case O::ApellidoInquilino:
        // COALESCE keeps a missing surname or name from turning the whole key into NULL.
        return QStringLiteral("COALESCE(q.apellido, '') || ', ' || COALESCE(q.nombre, '')");
    case O::ApellidoPropietario:
        return QStringLiteral("COALESCE(p.apellido, '') || ', ' || COALESCE(p.nombre, '')");
    case O::Direccion:
        return QStringLiteral("COALESCE(i.calle, '') || ' ' || COALESCE(i.numero, '') || ' ' || COALESCE(i.piso, '')"
                              " || ' ' || COALESCE(i.depto, '')");
    case O::Carpeta:
        break;
    }
    return QStringLiteral("CAST(c.codigo_interno AS INTEGER)");
}

// The rows a run takes; :tipo is the contracts' receipt code.
QString condicion(EmisionRecibosMes::Tipo tipo)
{
    // Owner rows stay open while the owner settlement date is empty; tenant rows stay open while
    // nothing has been paid.
    if (tipo == EmisionRecibosMes::Tipo::PropietarioT1)
        return QStringLiteral("COALESCE(l.fecha_liquidacion_propietario, '') = '' AND c.tipo_recibo_propietario = :tipo");
    return QStringLiteral("COALESCE(l.monto_pagado, 0) = 0 AND c.tipo_recibo_inquilino = :tipo");
}

// The stored receipt code that is bound to :tipo and matched against the contract's receipt type
// column.
qint32 codigoTipo(EmisionRecibosMes::Tipo tipo)
{
    using T = EmisionRecibosMes::Tipo;
    switch (tipo) {
    case T::InquilinoT1:
        return CodigoGuardado(TipoReciboInquilino::Provisorio);
    case T::InquilinoT2:
        return CodigoGuardado(TipoReciboInquilino::Preimpreso);
    case T::PropietarioT1:
        break;
    }
    return CodigoGuardado(TipoReciboPropietario::AlquilerMenosHonorarios);
}

// "Saltear:" and "Cantidad:": empty, or digits only.
std::optional<qint64> enteroOpcional(const QString &texto, bool *valido)
{
    // Trimming makes a field of blanks count as empty. Empty gives nullopt and is valid, "12"
    // gives 12, and "1a" is invalid.
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        *valido = true;
        return std::nullopt;
    }
    const std::optional<qint64> valor = EnteroDeTexto(t);
    *valido = valor.has_value();
    return valor;
}

}  // namespace

const QStringList &EmisionRecibosMes::titulosTipo(bool paraInquilino)
{
    static const QStringList inquilino{QStringLiteral("* Alquiler - Provisorio [T1]"),
                                       QStringLiteral("* Alquiler - Oficial - Preimpreso [T2]")};
    static const QStringList propietario{QStringLiteral("* Alquiler menos Honorarios [T1]")};
    return paraInquilino ? inquilino : propietario;
}

const QStringList &EmisionRecibosMes::titulosOrden()
{
    static const QStringList titulos{QStringLiteral("Nro. Carpeta"), QStringLiteral("Código Interno"),
                                     QStringLiteral("Apellido Inquilino"), QStringLiteral("Apellido Propietario"),
                                     QStringLiteral("Dirección Inmueble")};
    return titulos;
}

EmisionRecibosMes::EmisionRecibosMes(TDModule1 &modulo, Avisador &avisador, const ConfiguracionRecibos &config)
    : m_modulo(modulo), m_avisador(avisador), m_config(config)
{
}

// Saltear is read first, so when both fields are wrong only the Saltear message is shown.
std::optional<EmisionRecibosMes::Limites> EmisionRecibosMes::leerLimites(const Opciones &o)
{
    Limites limites;
    bool valido = false;
    limites.saltear = enteroOpcional(o.saltear, &valido);
    if (!valido) {
        m_avisador.error(kSaltearInvalido);
        return std::nullopt;
    }
    limites.cantidad = enteroOpcional(o.cantidad, &valido);
    if (!valido) {
        m_avisador.error(kCantidadInvalida);
        return std::nullopt;
    }
    return limites;
}

std::optional<std::vector<qint64>> EmisionRecibosMes::seleccionar(const Opciones &o)
{
    const std::optional<Limites> limites = leerLimites(o);
    if (!limites)
        return std::nullopt;
    // The owner's query groups by contract and month, so a contract with several rows in the month
    // yields one receipt.
    const bool propietarios = o.tipo == Tipo::PropietarioT1;
    // The owner's run takes each contract's month once, by its first row.
    const QString sql =
        QStringLiteral("SELECT %1 FROM liquidaciones l JOIN contratos c ON c.id = l.idcontrato"
                       " LEFT JOIN inmuebles i ON i.id = c.idinmueble LEFT JOIN personas p ON p.id = i.idpropietario"
                       " LEFT JOIN personas q ON q.id = c.idinquilino WHERE l.mes_pago = :periodo AND %2 %3"
                       " ORDER BY %4 COLLATE NOCASE %5, l.id LIMIT :cantidad OFFSET :saltear")
            .arg(propietarios ? QStringLiteral("MIN(l.id)") : QStringLiteral("l.id"), condicion(o.tipo),
                 propietarios ? QStringLiteral("GROUP BY l.idcontrato, l.mes_pago") : QString(), claveOrden(o.orden),
                 o.descendente ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    std::vector<qint64> filas;
    // An empty Cantidad binds -1, which the LIMIT clause of this SQLite-style statement reads as
    // no limit, and an empty Saltear binds 0. The trailing l.id makes ties sort in a stable order,
    // so paging with Saltear does not repeat or miss rows.
    m_modulo.db().recorrer(sql,
                           {{QStringLiteral(":periodo"), o.periodo},
                            {QStringLiteral(":tipo"), codigoTipo(o.tipo)},
                            {QStringLiteral(":cantidad"), limites->cantidad.value_or(-1)},
                            {QStringLiteral(":saltear"), limites->saltear.value_or(0)}},
                           [&filas](const QSqlQuery &q) { filas.push_back(q.value(0).toLongLong()); });
    return filas;
}

std::vector<ReciboEmitido> EmisionRecibosMes::ejecutar(const Opciones &o, const Mostrar &mostrar,
                                                       const Progreso &progreso)
{
    std::vector<ReciboEmitido> emitidos;
    // Only a manual date that is non-blank is checked here; a blank one is asked about after
    // selection.
    if (o.fechaManual && !o.fecha.trimmed().isEmpty() && !EsFechaValida(o.fecha.trimmed())) {
        m_avisador.error(kFechaInvalida);
        return emitidos;
    }
    // Checked before the start message, so bad limits are reported before the run announces
    // itself; seleccionar reads them again.
    if (!leerLimites(o))
        return emitidos;
    m_avisador.informar(kInicio);
    const std::optional<std::vector<qint64>> filas = seleccionar(o);
    if (!filas)
        return emitidos;
    const bool propietarios = o.tipo == Tipo::PropietarioT1;
    if (filas->empty()) {
        m_avisador.informar(propietarios ? kSinContratosPropietarios : kSinContratosInquilinos);
        return emitidos;
    }
    // Declining leaves the run without a single receipt; accepting prints with an empty date.
    if (o.fechaManual && o.fecha.trimmed().isEmpty()) {
        const QString pregunta = o.tipo == Tipo::InquilinoT1
                                     ? QStringLiteral("La fecha manual está vacía\rContinuar con la impresión?")
                                     : QStringLiteral("La fecha manual está vacia\rContinuar con la impresion?");
        if (!m_avisador.preguntar(pregunta))
            return emitidos;
    }
    // Either the trimmed manual date, possibly empty, or today in dd/mm/yyyy form.
    const QString fecha = o.fechaManual ? o.fecha.trimmed() : FechaDDMMAAAA(FechaHoy());
    const int total = static_cast<int>(filas->size());
    // Progress is reported once before the first row and after every row, including rows that were
    // skipped.
    if (progreso)
        progreso(0, total);
    for (int i = 0; i < total; ++i) {
        std::optional<ContextoRecibo> contexto = CargarContextoRecibo(m_modulo.db(), filas->at(static_cast<size_t>(i)));
        // A row whose context fails to load, or that the user declines, is skipped without a
        // message but still counts toward progress.
        if (contexto && confirmarFila(o, *contexto)) {
            std::optional<ReciboEmitido> emitido;
            switch (o.tipo) {
            case Tipo::InquilinoT1:
                emitido = inquilinoT1(*contexto, fecha, mostrar);
                break;
            case Tipo::InquilinoT2:
                emitido = inquilinoT2(*contexto, fecha, mostrar);
                break;
            case Tipo::PropietarioT1:
                emitido = propietarioT1(*contexto, fecha, mostrar, o.copiaDeCadaRecibo);
                break;
            }
            if (emitido)
                emitidos.push_back(*emitido);
        }
        if (progreso)
            progreso(i + 1, total);
    }
    return emitidos;
}

bool EmisionRecibosMes::confirmarFila(const Opciones &o, const ContextoRecibo &c)
{
    if (!o.confirmar)
        return true;
    // The question names the owner on owner runs and the tenant otherwise, followed by street,
    // number and floor.
    const TPersona &parte = o.tipo == Tipo::PropietarioT1 ? c.propietario : c.inquilino;
    const QString direccion =
        QStringList{c.inmueble.calle, QString::number(c.inmueble.numero), c.inmueble.piso}.join(QLatin1Char(' ')).trimmed();
    return m_avisador.preguntar(QStringLiteral("¿Desea imprimir el recibo siguiente?\r\r")
                                + parte.getApellidoNombre(QStringLiteral(", ")) + QLatin1Char('\r') + direccion);
}

bool EmisionRecibosMes::importesEnLetras(Monto monto, Monto honorarios)
{
    // Both amounts must fit the amount-in-words text; a single error covers either one failing.
    if (MontoEnLetrasValido(monto) && MontoEnLetrasValido(honorarios))
        return true;
    m_avisador.error(kTextoImporteDemasiadoGrande);
    return false;
}

std::optional<ReciboEmitido> EmisionRecibosMes::inquilinoT1(ContextoRecibo &c, const QString &fecha,
                                                             const Mostrar &mostrar)
{
    const TLiquidacion &l = c.liquidacion;
    // Example: rent 80000, penalties 2000, extras 5000 and discounts 2000 give a total of 85000.
    // If the month's paid total up to this row is 30000 and this row's own payment is 0, then
    // anteriores is 30000 and monto is 55000.
    const Monto total = l.monto_alquiler + l.punitorios + l.adicionales_inquilino - l.descuentos_inquilino;
    const Monto anteriores = TLiquidacion::GetTotalPagadoMesHastaLiquidacion(c.liquidaciones, l) - l.monto_pagado;
    const Monto monto = total - anteriores;
    const Monto honorarios = l.CalcularHonorarios();
    if (!importesEnLetras(monto, honorarios))
        return std::nullopt;
    c.inquilino2 = {};  // the first tenant alone
    // The number is issued before the document is shown. A T1 receipt counts as emitted whatever
    // mostrar returns.
    const qint32 numero = EmitirNroReciboInquilino(m_modulo.db(), l);

    ImportesReciboT1 importes;
    importes.totalInquilino = total;
    importes.totalAPagar = total;
    importes.pagosAnteriores = anteriores;
    importes.pagado = monto;
    ReciboT1 recibo = ArmarReciboT1(c, false, importes, m_config.t1.palabraHonorarios);
    recibo.numero = TextoNroRecibo(numero);
    recibo.firma = true;
    recibo.fecha = fecha;
    recibo.texto = TextoReciboImpreso(m_config, c, PlantillaRecibo::T1Inquilino, monto, honorarios,
                                      ListadoTasasPresentadas(m_modulo.db(), m_config, c), false);
    recibo.notas = l.notasInquilino.trimmed();
    // The duplicate copy is printed unless the configuration asks for the original only.
    recibo.duplicado = !m_config.soloOriginal;
    const auto documento = DocumentoReciboT1(recibo, m_config);
    mostrar(*documento);

    ReciboEmitido emitido{l.id, c.contrato.id, numero, monto, {}};
    // Copy index 1 is used for tenant receipts and 2 for owner receipts.
    const QString archivo = ArchivoPdfRecibo(c.contrato.id, 1, l.id, l.mes_pago, c.inmueble.getDireccionCompleta(),
                                             FamiliaRecibo::T1);
    emitido.pdf = GuardarCopiaPdfRecibo(*documento, archivo, m_avisador);
    return emitido;
}

std::optional<ReciboEmitido> EmisionRecibosMes::inquilinoT2(ContextoRecibo &c, const QString &fecha,
                                                             const Mostrar &mostrar)
{
    const TLiquidacion &l = c.liquidacion;
    // Uses the same amount formula as inquilinoT1, written inline.
    const Monto monto = (l.monto_alquiler + l.punitorios + l.adicionales_inquilino - l.descuentos_inquilino)
                        - (TLiquidacion::GetTotalPagadoMesHastaLiquidacion(c.liquidaciones, l) - l.monto_pagado);
    const Monto honorarios = l.CalcularHonorarios();
    if (!importesEnLetras(monto, honorarios))
        return std::nullopt;
    ReciboT2 recibo;
    // The prefix carries a trailing blank, so "FECHA: " is followed directly by the date.
    recibo.fecha = m_config.palabraFecha(false) ? QStringLiteral("FECHA: ") + fecha : fecha;
    CompletarPersonaReciboT2(recibo, c.inquilino);
    recibo.total = ReciboT2::textoTotal(c.contrato.moneda_simbolo, monto);
    recibo.fijarDetalle(TextoReciboImpreso(m_config, c, PlantillaRecibo::T2Inquilino, monto, honorarios,
                                           ListadoTasasPresentadas(m_modulo.db(), m_config, c), false),
                        c);
    const auto documento = DocumentoReciboT2(recibo, m_config.posicionesInquilino, m_config.tamanoLetraT2);
    // Unlike T1, a T2 receipt that was not printed leaves no audit line, no PDF copy and no entry
    // in the result.
    if (!mostrar(*documento))
        return std::nullopt;

    m_modulo.NuevaAccionHistorial(QStringLiteral("Impresion Recibo T2 ") + l.mes_pago, c.contrato.id, l.id);
    // T2 receipts carry no receipt number.
    ReciboEmitido emitido{l.id, c.contrato.id, std::nullopt, monto, {}};
    const QString archivo = ArchivoPdfRecibo(c.contrato.id, 1, l.id, l.mes_pago, c.inmueble.getDireccionCompleta(),
                                             FamiliaRecibo::T2);
    emitido.pdf = GuardarCopiaPdfRecibo(*documento, archivo, m_avisador);
    return emitido;
}

std::optional<ReciboEmitido> EmisionRecibosMes::propietarioT1(ContextoRecibo &c, const QString &fecha,
                                                               const Mostrar &mostrar, bool copia)
{
    const TLiquidacion &l = c.liquidacion;
    const CifrasMesRecibo cifras = CifrasMesRecibo::de(c.liquidaciones, l);
    // Example: TP 85000, X 0 and H 8500 give a monto of 76500, and totalAPagar below is 85000.
    const Monto monto = cifras.TP + cifras.X - cifras.H;
    if (!importesEnLetras(monto, cifras.H))
        return std::nullopt;
    ImportesReciboT1 importes;
    importes.totalInquilino = cifras.TP;
    importes.totalPropietario = cifras.X;
    importes.honorarios = cifras.H;
    importes.totalAPagar = cifras.TP + cifras.X;
    importes.pagado = monto;
    ReciboT1 recibo = ArmarReciboT1(c, true, importes, m_config.t1.palabraHonorarios);
    recibo.fecha = fecha;
    recibo.texto = TextoReciboImpreso(m_config, c, PlantillaRecibo::T1PropietarioAlquiler, monto, cifras.H,
                                      ListadoTasasPresentadas(m_modulo.db(), m_config, c), true);
    recibo.notas = l.notasPropietario.trimmed();
    recibo.duplicado = !m_config.soloOriginal;
    const auto documento = DocumentoReciboT1(recibo, m_config);
    mostrar(*documento);

    ReciboEmitido emitido{l.id, c.contrato.id, std::nullopt, monto, {}};
    // The owner's PDF copy is written only when copiaDeCadaRecibo is set, unlike the tenant
    // receipts, which always save one.
    if (copia) {
        const QString archivo = ArchivoPdfRecibo(c.contrato.id, 2, l.id, l.mes_pago,
                                                 c.inmueble.getDireccionCompleta(), FamiliaRecibo::T1);
        emitido.pdf = GuardarCopiaPdfRecibo(*documento, archivo, m_avisador);
    }
    return emitido;
}

}  // namespace tenvora

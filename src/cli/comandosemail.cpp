/*
 * Registers the whatsapp, email and recordatorios command-line commands. whatsapp only normalizes
 * and checks a phone number. "email enviar" builds a ModeloEnvioEmail from its options and sends
 * it through the configured transport inside conModulo, with AvisadorLinea answering yes to every
 * question. recordatorios lists the upcoming and overdue payment reminders as JSON. With --enviar
 * it sends them per kind as mass requests and reports the sent and skipped counts.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"

#include "core/reloj.h"
#include "messaging/ajustesemail.h"
#include "messaging/contactorapido.h"
#include "messaging/modeloenvioemail.h"
#include "messaging/recordatoriospago.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

std::unique_ptr<TransporteEmail> transporteConfigurado(const AjustesEmail &ajustes)
{
    QString motivo;
    std::unique_ptr<TransporteEmail> transporte = ajustes.crearTransporte(&motivo);
    // Without a usable transport, the reason given by crearTransporte becomes the command's
    // refusal.
    if (!transporte)
        throw ErrorRechazo(motivo);
    return transporte;
}

// The composer's "Enviar Email": answered "Sí" to its questions.
QJsonObject enviarEmail(TDModule1 &modulo, const ModeloEnvioEmail &modelo)
{
    // An idcontrato of 0 means no contract, so no check is made.
    if (modelo.idcontrato != 0)
        comprobarContrato(modulo.db(), modelo.idcontrato);
    const AjustesEmail ajustes = AjustesEmail::deLaOficina();
    std::unique_ptr<TransporteEmail> transporte = transporteConfigurado(ajustes);
    // This check runs before anything is sent, so a transport that cannot carry attachments sends
    // nothing.
    if (!modelo.adjuntos.isEmpty() && !transporte->llevaAdjuntos())
        throw ErrorRechazo(QStringLiteral("El envío por el servicio de emails no lleva archivos adjuntos: configure el "
                                          "envío por SMTP ([Email] Transporte=smtp)."));
    AvisadorLinea avisos;
    const ResultadoEnvio r = modelo.enviar(modulo, ajustes, *transporte, avisos);
    if (!r.enviado)
        throw ErrorRechazo(avisos.avisos.value(avisos.avisos.size() - 1, r.error));
    return {{QStringLiteral("enviado"), true}};
}

QJsonObject candidato(const CandidatoRecordatorio &c)
{
    return {{QStringLiteral("idliquidacion"), c.idliquidacion},
            {QStringLiteral("idcontrato"), c.idcontrato},
            {QStringLiteral("inquilino"), c.inquilino},
            {QStringLiteral("email"), c.email},
            {QStringLiteral("mes"), c.mes},
            {QStringLiteral("vencimiento"), c.vencimiento},
            {QStringLiteral("monto"), c.monto},
            {QStringLiteral("inmueble"), c.inmueble},
            {QStringLiteral("propietario"), c.propietario},
            {QStringLiteral("emailValido"), c.emailValido}};
}

QJsonArray candidatos(const std::vector<CandidatoRecordatorio> &lista)
{
    QJsonArray a;
    for (const CandidatoRecordatorio &c : lista)
        a.append(candidato(c));
    return a;
}

// "Todos con email" and "Enviar email a registros seleccionados" for the
// kinds asked, one mass request each.
QJsonObject enviarRecordatorios(TDModule1 &modulo, const std::vector<EmailSistema> &tipos)
{
    RecordatoriosPago r = RecordatoriosPago::buscar(modulo.db(), Reloj::hoy());
    const AjustesEmail ajustes = AjustesEmail::deLaOficina();
    int enviados = 0;
    int omitidos = 0;
    QStringList errores;
    // For each kind, candidates without an email count as skipped. A configuration error stops the
    // whole command, even after an earlier kind was sent. Recipients sent but not recorded by
    // registrar also count as skipped. Example: 5 candidates with 4 marked gives 1 skipped; of
    // those 4, 3 recorded gives enviados 3 and omitidos 2.
    for (const EmailSistema tipo : tipos) {
        std::vector<CandidatoRecordatorio> &lista = r.lista(tipo);
        RecordatoriosPago::marcarConEmail(lista);
        omitidos += static_cast<int>(lista.size()) - RecordatoriosPago::marcados(lista);
        const TEmail plantilla = ObtenerEmailPorIdEmailSistema(modulo.db(), tipo);
        const QString configuracion = RecordatoriosPago::errorConfiguracion(ajustes, plantilla);
        if (!configuracion.isEmpty())
            throw ErrorRechazo(configuracion);
        std::vector<int> posiciones;
        // posiciones links each recipient back to its place in lista, so registrar can record the
        // right candidates.
        const EnvioMasivo envio = RecordatoriosPago::armarEnvio(ajustes, plantilla, lista, &posiciones);
        if (envio.destinatarios.empty())
            continue;
        // Each kind gets its own transport and one mass request.
        const ResultadoEnvio resultado = transporteConfigurado(ajustes)->enviarMasivo(envio);
        const int registrados = RecordatoriosPago::registrar(modulo, tipo, plantilla, envio, lista, posiciones, resultado);
        enviados += registrados;
        omitidos += static_cast<int>(envio.destinatarios.size()) - registrados;
        if (!resultado.enviado)
            errores << resultado.error;
    }
    // Errors are raised only if nothing was sent at all; a partial success returns the counts.
    if (!errores.isEmpty() && enviados == 0)
        throw ErrorRechazo(errores.join(QLatin1Char('\n')));
    return {{QStringLiteral("enviados"), enviados}, {QStringLiteral("omitidos"), omitidos}};
}

std::vector<EmailSistema> tiposPedidos(const QString &texto)
{
    if (texto == QLatin1String("proximos"))
        return {EmailSistema::RecordatorioPago};
    if (texto == QLatin1String("vencidos"))
        return {EmailSistema::PagoVencido};
    if (texto == QLatin1String("todos"))
        return {EmailSistema::RecordatorioPago, EmailSistema::PagoVencido};
    // Any other text, including an empty one, is a usage error.
    throw ErrorUso(QStringLiteral("--enviar debe ser proximos, vencidos o todos."));
}

}  // namespace

void registrarComandosEmail(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("whatsapp"), QStringLiteral("whatsapp <telefono>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("whatsapp necesita el teléfono."));
        // The number is normalized before it is checked, and the normalized form is what the
        // command returns.
        const QString numero = normalizarTelefonoWhatsApp(argumentos[0]);
        if (!EsTelefonoWhatsAppValido(numero))
            throw ErrorRechazo(kFormatoTelefonoWhatsApp);
        return QJsonObject{{QStringLiteral("numero"), numero}};
    });
    cli.agregar(QStringLiteral("email"),
                QStringLiteral("email enviar --para LISTA --asunto S --cuerpo T [--contrato id] [--adjunto F]..."),
                [](QStringList argumentos) {
                    if (argumentos.value(0) != QLatin1String("enviar"))
                        throw ErrorUso(QStringLiteral("Use: email enviar --para LISTA --asunto S --cuerpo T."));
                    argumentos.removeFirst();
                    ModeloEnvioEmail modelo;
                    modelo.para = tomarValor(argumentos, QStringLiteral("--para"));
                    modelo.asunto = tomarValor(argumentos, QStringLiteral("--asunto"));
                    modelo.cuerpo = tomarValor(argumentos, QStringLiteral("--cuerpo"));
                    const QString contrato = tomarValor(argumentos, QStringLiteral("--contrato"));
                    modelo.idcontrato = contrato.isEmpty() ? 0 : idContrato(contrato);
                    // Each occurrence of --adjunto adds one path, until none is left.
                    while (argumentos.contains(QStringLiteral("--adjunto")))
                        modelo.adjuntos << rutaDeArgumento(tomarValor(argumentos, QStringLiteral("--adjunto")));
                    sinArgumentosRestantes(argumentos);
                    return conModulo([&modelo](TDModule1 &modulo) { return enviarEmail(modulo, modelo); });
                });
    cli.agregar(QStringLiteral("recordatorios"), QStringLiteral("recordatorios [--enviar proximos|vencidos|todos]"),
                [](QStringList argumentos) {
                    // The option's presence is checked before its value is taken, so --enviar with
                    // an unrecognized value still reaches tiposPedidos and is rejected there.
                    const bool enviar = argumentos.contains(QStringLiteral("--enviar"));
                    const QString tipos = tomarValor(argumentos, QStringLiteral("--enviar"));
                    sinArgumentosRestantes(argumentos);
                    if (enviar) {
                        const std::vector<EmailSistema> pedidos = tiposPedidos(tipos);
                        return conModulo([&pedidos](TDModule1 &modulo) { return enviarRecordatorios(modulo, pedidos); });
                    }
                    // Without --enviar the candidates are only listed; nothing is sent or
                    // recorded.
                    return conModulo([](TDModule1 &modulo) {
                        const RecordatoriosPago r = RecordatoriosPago::buscar(modulo.db(), Reloj::hoy());
                        return QJsonObject{{QStringLiteral("proximos"), candidatos(r.proximos)},
                                           {QStringLiteral("vencidos"), candidatos(r.vencidos)}};
                    });
                });
}

}  // namespace tenvora

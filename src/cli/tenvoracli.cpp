/*
 * Implements the command-line front end: helpers that consume flags from a QStringList in place, a
 * line reader over standard input or a test stream, JSON writing of command answers, and the
 * dispatcher. The constructor has each subsystem register its commands into a map ordered by name.
 * ejecutar decodes the arguments, takes --hoy and the clock environment, looks the command up,
 * records the starting folder, enters the office folder, then runs the command and writes its
 * answer. Errors become exit statuses: 2 for ErrorUso with the help text appended, 1 for
 * ErrorRechazo or any other std::exception.
 */
#include "cli/tenvoracli.h"

#include "core/oficina.h"
#include "core/reloj.h"
#include "core/textoerror.h"
#include "core/textos.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace tenvora {

namespace {

// Where the command was started, before it entered the office folder.
QString g_carpetaInicial;
// Stream read by leerLineaEntrada when set through fijarEntradaCli; not owned here, so the caller
// keeps it alive while it is set.
QTextStream *g_entrada = nullptr;

}  // namespace

QString rutaDeArgumento(const QString &texto)
{
    // Before ejecutar records g_carpetaInicial it is empty and the current folder is used instead;
    // an absolute texto comes back as it is.
    return QDir(g_carpetaInicial.isEmpty() ? QDir::currentPath() : g_carpetaInicial).absoluteFilePath(texto);
}

QString leerLineaEntrada()
{
    // Static so one stream serves the whole process and input it has already buffered is not lost
    // between calls.
    static QTextStream estandar(stdin);
    QTextStream &entrada = g_entrada ? *g_entrada : estandar;
    QString linea = entrada.readLine();
    // Drops a trailing carriage return, so the returned line never ends in one whatever line
    // endings the input uses.
    if (linea.endsWith(QLatin1Char('\r')))
        linea.chop(1);
    return linea;
}

void fijarEntradaCli(QTextStream *entrada)
{
    g_entrada = entrada;
}

bool tomarOpcion(QStringList &argumentos, const QString &nombre)
{
    // removeAll takes every repetition, so "--x --x" counts as one option and leaves nothing
    // behind.
    return argumentos.removeAll(nombre) > 0;
}

QString tomarValor(QStringList &argumentos, const QString &nombre)
{
    // Only the first occurrence is taken; a repeated flag stays in argumentos. Example: ["--n",
    // "5", "x"] returns "5" and leaves ["x"]. The next argument is taken even if it starts with
    // "--".
    const int i = argumentos.indexOf(nombre);
    if (i < 0)
        return {};
    if (i + 1 >= argumentos.size())
        throw ErrorUso(QStringLiteral("Falta el valor de %1.").arg(nombre));
    const QString valor = argumentos.at(i + 1);
    argumentos.remove(i, 2);
    return valor;
}

qint64 numeroDe(const QString &texto, const QString &que)
{
    bool ok = false;
    // Empty text, anything not a whole number and digits past the qint64 range all leave ok false.
    const qint64 id = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorUso(QStringLiteral("El número de %1 debe ser un entero: \"%2\".").arg(que, texto));
    return id;
}

qint64 idContrato(const QString &texto)
{
    return numeroDe(texto, QStringLiteral("contrato"));
}

void sinArgumentosRestantes(const QStringList &argumentos)
{
    // Only the first leftover argument is named in the message.
    if (!argumentos.isEmpty())
        throw ErrorUso(QStringLiteral("Argumento no reconocido: %1").arg(argumentos.first()));
}

RespuestaCli RespuestaCli::lista(Productor productor)
{
    // The default constructor is private, so this is the only way to build a streamed answer;
    // m_valor stays null and is ignored.
    RespuestaCli respuesta;
    respuesta.m_productor = std::move(productor);
    return respuesta;
}

void RespuestaCli::escribir(QTextStream &salida) const
{
    if (!m_productor) {
        const QJsonDocument documento =
            m_valor.isArray() ? QJsonDocument(m_valor.toArray()) : QJsonDocument(m_valor.toObject());
        salida << QString::fromUtf8(documento.toJson(QJsonDocument::Indented));
        return;
    }
    // Each object as it would stand inside an indented array.
    bool primera = true;
    m_productor([&](const QJsonObject &fila) {
        // toJson ends with a newline, chopped here; each inner newline then gains four spaces so
        // the object sits one level under the bracket. Example: "{\n    \"a\": 1\n}" becomes "{\n
        // \"a\": 1\n    }".
        QByteArray texto = QJsonDocument(fila).toJson(QJsonDocument::Indented);
        texto.chop(1);
        texto.replace('\n', QByteArrayLiteral("\n    "));
        salida << (primera ? "[\n    " : ",\n    ") << QString::fromUtf8(texto);
        primera = false;
    });
    // With no rows an empty array "[\n]\n" is written; otherwise only the closing bracket.
    salida << (primera ? "[\n]\n" : "\n]\n");
}

TenvoraCli::TenvoraCli()
{
    // agregar overwrites by name, so if two subsystems add the same command the later registration
    // wins.
    registrarComandosOficina(*this);
    registrarComandosRegistros(*this);
    registrarComandosTareas(*this);
    registrarComandosLiquidaciones(*this);
    registrarComandosInformes(*this);
    registrarComandosListas(*this);
    registrarComandosRecibos(*this);
    registrarComandosIndices(*this);
    registrarComandosBackup(*this);
    registrarComandosFacturacion(*this);
    registrarComandosUsuarios(*this);
    registrarComandosSincronizacion(*this);
    registrarComandosEmail(*this);
}

void TenvoraCli::agregar(const QString &nombre, const QString &uso, Comando comando)
{
    m_comandos[nombre] = {uso, std::move(comando)};
}

QString TenvoraCli::ayuda() const
{
    QString texto = QStringLiteral("Uso: tenvora-cli [--hoy aaaammdd] <comando> [argumentos]\nComandos:\n");
    // std::map iterates in QString order, so the help lists commands by name, not by registration.
    for (const auto &[nombre, entrada] : m_comandos)
        texto += QStringLiteral("  ") + entrada.uso + QLatin1Char('\n');
    return texto;
}

int TenvoraCli::ejecutar(const QList<QByteArray> &argumentos, QTextStream &salida, QTextStream &errores)
{
    QStringList textos;
    for (const QByteArray &argumento : argumentos) {
        // A fresh stateless decoder per argument, so an incomplete sequence at the end of one
        // argument is an error there instead of running into the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texto = utf8(argumento);
        if (utf8.hasError()) {
            // Arguments are counted from 1 in the message.
            errores << QStringLiteral("El argumento %1 no es un texto válido (UTF-8): no se modificó nada.")
                           .arg(textos.size() + 1)
                    << '\n';
            return 1;
        }
        textos << texto;
    }
    return ejecutar(textos, salida, errores);
}

int TenvoraCli::ejecutar(QStringList argumentos, QTextStream &salida, QTextStream &errores)
{
    try {
        // tomarValor searches the whole list, so --hoy is removed wherever it stands, even after
        // the command name, before the command sees its arguments.
        const QString hoy = tomarValor(argumentos, QStringLiteral("--hoy"));
        QString error;
        if (!Reloj::leerEntorno(&error))
            throw ErrorUso(error);
        if (!hoy.isEmpty()) {
            const QDate fecha = fechaDeTextoAAAAMMDD(hoy);
            if (!fecha.isValid())
                throw ErrorUso(QStringLiteral("--hoy debe ser una fecha con el formato aaaammdd: \"%1\".").arg(hoy));
            Reloj::fijarHoy(fecha);
        }
        if (argumentos.isEmpty())
            throw ErrorUso(QStringLiteral("Falta el comando."));
        // takeFirst removes the name, so the command receives only its own arguments.
        const auto comando = m_comandos.find(argumentos.takeFirst());
        if (comando == m_comandos.end())
            throw ErrorUso(QStringLiteral("Comando desconocido."));
        // Recorded before entering the office folder so rutaDeArgumento resolves relative paths
        // from where the user started.
        g_carpetaInicial = QDir::currentPath();
        if (!Oficina::entrar(&error))
            throw ErrorRechazo(error);
        // A streamed list that fails midway has already written rows to salida before the error
        // reaches the handlers below.
        comando->second.ejecutar(argumentos).escribir(salida);
        return 0;
    } catch (const ErrorUso &e) {
        // Only usage errors append the help text.
        errores << QString::fromStdString(e.what()) << '\n' << ayuda();
        return 2;
    } catch (const ErrorRechazo &e) {
        errores << NormalizarSaltos(QString::fromStdString(e.what())) << '\n';
        return 1;
    } catch (const std::exception &e) {
        errores << NormalizarSaltos(TextoError(e)) << '\n';
        return 1;
    }
}

}  // namespace tenvora

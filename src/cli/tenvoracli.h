#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>
#include <stdexcept>

namespace tenvora {

// Wrong usage of the command line (exit status 2).
class ErrorUso : public std::runtime_error {
public:
    explicit ErrorUso(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}
};

// Input the system refuses (exit status 1); nothing was changed.
class ErrorRechazo : public std::runtime_error {
public:
    explicit ErrorRechazo(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}
};

// What a command answers: one JSON value, or a list of objects written row
// by row as they are produced, so a long list never sits whole in memory.
class RespuestaCli {
public:
    using Emitir = std::function<void(const QJsonObject &fila)>;
    using Productor = std::function<void(const Emitir &emitir)>;

    RespuestaCli(QJsonValue valor) : m_valor(std::move(valor)) {}
    RespuestaCli(const QJsonObject &objeto) : m_valor(objeto) {}
    RespuestaCli(const QJsonArray &lista) : m_valor(lista) {}
    static RespuestaCli lista(Productor productor);

    // Writes the answer; a failure while producing raises before the first
    // row is written, or ends the list where it stopped.
    void escribir(QTextStream &salida) const;

private:
    RespuestaCli() = default;
    QJsonValue m_valor;
    Productor m_productor;
};

// The headless front end: the same services the windows use, JSON on
// standard output, a Spanish message on standard error.
class TenvoraCli {
public:
    using Comando = std::function<RespuestaCli(QStringList argumentos)>;

    TenvoraCli();
    // argumentos excludes the program name. Returns the exit status.
    int ejecutar(QStringList argumentos, QTextStream &salida, QTextStream &errores);
    // The same from the bytes the system passed: an argument that is not
    // UTF-8 text is refused (exit status 1) before anything runs, so no
    // replacement character is ever stored in its place.
    int ejecutar(const QList<QByteArray> &argumentos, QTextStream &salida, QTextStream &errores);
    void agregar(const QString &nombre, const QString &uso, Comando comando);

private:
    struct Entrada {
        QString uso;
        Comando ejecutar;
    };
    QString ayuda() const;
    std::map<QString, Entrada> m_comandos;
};

// Each subsystem adds its own commands (cli/comandos*.cpp).
void registrarComandosOficina(TenvoraCli &cli);
void registrarComandosRegistros(TenvoraCli &cli);
void registrarComandosTareas(TenvoraCli &cli);
void registrarComandosLiquidaciones(TenvoraCli &cli);
void registrarComandosInformes(TenvoraCli &cli);
void registrarComandosListas(TenvoraCli &cli);
void registrarComandosRecibos(TenvoraCli &cli);
void registrarComandosIndices(TenvoraCli &cli);
void registrarComandosBackup(TenvoraCli &cli);
void registrarComandosFacturacion(TenvoraCli &cli);
void registrarComandosUsuarios(TenvoraCli &cli);
void registrarComandosSincronizacion(TenvoraCli &cli);
void registrarComandosEmail(TenvoraCli &cli);

// One line of standard input without its line break (passwords are never
// arguments); empty at the end of the input. Tests give their own stream.
QString leerLineaEntrada();
void fijarEntradaCli(QTextStream *entrada);  // null: standard input

// Takes "--nombre" from the arguments; true when it was there.
bool tomarOpcion(QStringList &argumentos, const QString &nombre);
// Takes "--nombre valor"; empty when absent. A flag without its value is wrong usage.
QString tomarValor(QStringList &argumentos, const QString &nombre);
// A record's number from the command line; que names it in the message.
qint64 numeroDe(const QString &texto, const QString &que);
qint64 idContrato(const QString &texto);
// Refuses any argument left over.
void sinArgumentosRestantes(const QStringList &argumentos);
// A file named on the command line: a relative path is taken from the folder
// the command was started in, not the office folder it then works in.
QString rutaDeArgumento(const QString &texto);

}  // namespace tenvora

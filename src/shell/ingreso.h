#pragma once

#include "core/cifrador.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tenvora {

class Avisador;
class BaseDatos;
class TDModule1;

// The login at start-up, the single system password and the named users,
// shared by the login windows, "Cambiar Clave" and tenvora-cli. Passwords
// are kept as ClaveAcceso hashes; a value of the older enciphered form is
// accepted once and replaced by its hash on the spot.
class Ingreso {
public:
    enum class Tipo { Ninguno, Usuario, ClaveUnica };

    static inline const QString kErrorDatos = QStringLiteral("Error. Los datos no son válidos.");
    static inline const QString kTituloUsuario = QStringLiteral("Ingreso Tenvora - Login Usuario");
    static inline const QString kTituloClave = QStringLiteral("Ingreso Tenvora");
    static QString textoOlvidoClave();

    Ingreso(TDModule1 &modulo, Cifrador cifrador);
    explicit Ingreso(TDModule1 &modulo);  // with the office's cipher

    // Any row of usuarios: the user login; else a non-empty
    // configuracion.p1: the password login; else none.
    Tipo tipoRequerido();
    // The active users' names in table order (the login's list).
    QStringList nombresUsuarios();

    // "Aceptar" of the user login, the password trimmed: on success the
    // session identity is set and "Ingreso valido usuario" written; on failure
    // "Error ingreso usuario". Retired users never match.
    bool ingresarUsuario(const QString &nombre, const QString &clave);
    // "Aceptar" of the password login: "Ingreso valido clave unica" or
    // "Error clave unica". The session identity stays empty.
    bool ingresarClaveUnica(const QString &clave);

    // "Cambiar Clave": the two fields. Differing texts show the error and
    // change nothing; both empty ask before blanking. True when the dialog
    // closes (changed or blanked).
    enum class Cambio { NoCoinciden, ClaveInvalida, SinConfirmar, Blanqueada, Cambiada };
    Cambio cambiarClaveUnica(const QString &nueva, const QString &repetida, Avisador &avisador);
    static inline const QString kErrorNoCoinciden =
        QStringLiteral("Error al intentar cambiar la clave.\nAmbas claves no coinciden.");
    static inline const QString kPreguntaBlanqueo =
        QStringLiteral("De esta forma el sistema queda sin clave de acceso, ¿está seguro?");
    static inline const QString kErrorClaveInvalida = QStringLiteral(
        "La clave sólo puede tener letras (sin acentos ni eñes) y números, hasta 15 caracteres.");

    // Named users, kept from outside the screens (tenvora-cli). A new user is
    // active; a retired one keeps its row with fecha_baja set to today.
    qint64 agregarUsuario(const QString &nombre, const QString &clave);
    qint64 darDeBajaUsuario(const QString &nombre);

private:
    struct UsuarioActivo {
        qint64 id = 0;
        QString clave;
    };
    std::optional<UsuarioActivo> usuarioActivo(const QString &nombre);
    BaseDatos &db();

    TDModule1 &m_modulo;
    Cifrador m_cifrador;
};

}  // namespace tenvora

/*
 * Handles the start-up login, the single system password and the named users, all against the
 * usuarios and configuracion tables. tipoRequerido picks which login applies, and the two ingresar
 * methods check the typed password through ClaveAcceso. A password still in the older form is
 * rewritten as a new hash once it matches. Every outcome is written to the module's history. User
 * rows are never deleted: a retirement sets fecha_baja, and usuarioActivo treats only rows whose
 * fecha_baja is NULL or empty as active.
 */
#include "shell/ingreso.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/claveacceso.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/usuariotenvora.h"

namespace tenvora {

namespace {

// Both a NULL and an empty fecha_baja count as active, because agregarUsuario inserts '' rather
// than NULL.
const QString kUsuarioActivo = QStringLiteral("(fecha_baja IS NULL OR fecha_baja = '')");

}  // namespace

QString Ingreso::textoOlvidoClave()
{
    return QStringLiteral("Si olvidó o perdió la clave de acceso, podemos ayudarlo a recuperarla.\n"
                          "Comuniquese con Soporte Tenvora al (011) 4000-1234 o a soporte@tenvora.com.ar.");
}

Ingreso::Ingreso(TDModule1 &modulo, Cifrador cifrador) : m_modulo(modulo), m_cifrador(std::move(cifrador)) {}

Ingreso::Ingreso(TDModule1 &modulo) : Ingreso(modulo, Cifrador::deLaOficina()) {}

BaseDatos &Ingreso::db()
{
    return m_modulo.db();
}

// Any row in usuarios, retired or not, selects the user login. The password login applies only
// when no user rows exist.
Ingreso::Tipo Ingreso::tipoRequerido()
{
    if (db().valor(QStringLiteral("SELECT 1 FROM usuarios LIMIT 1")).isValid())
        return Tipo::Usuario;
    return db().valor(QStringLiteral("SELECT p1 FROM configuracion")).toString().isEmpty() ? Tipo::Ninguno
                                                                                            : Tipo::ClaveUnica;
}

QStringList Ingreso::nombresUsuarios()
{
    QStringList nombres;
    for (const TUsuarioTenvora &u : ObtenerListaUsuariosTenvora(db()))
        nombres << u.nombre;
    return nombres;
}

// Returns the lowest-id active row with that exact name. Retired rows with the same name are
// skipped, so a name can be reused after a retirement.
std::optional<Ingreso::UsuarioActivo> Ingreso::usuarioActivo(const QString &nombre)
{
    const Filas filas = db().consultar(
        QStringLiteral("SELECT id, clave FROM usuarios WHERE usuario = :usuario AND %1 ORDER BY id LIMIT 1")
            .arg(kUsuarioActivo),
        {{QStringLiteral(":usuario"), nombre}});
    if (filas.vacia())
        return std::nullopt;
    return UsuarioActivo{filas.filas[0].value(0).toLongLong(), filas.filas[0].value(1).toString()};
}

// An unknown or retired name is handled exactly like a wrong password, so both write the same
// failure entry.
bool Ingreso::ingresarUsuario(const QString &nombre, const QString &clave)
{
    const std::optional<UsuarioActivo> usuario = usuarioActivo(nombre);
    const ClaveAcceso::Resultado r = usuario ? ClaveAcceso::verificar(clave.trimmed(), usuario->clave, m_cifrador)
                                             : ClaveAcceso::Resultado::NoCoincide;
    if (r == ClaveAcceso::Resultado::NoCoincide) {
        m_modulo.NuevaAccionHistorial(QStringLiteral("Error ingreso usuario"));
        return false;
    }
    // The password matched in its old form, so it is stored again as a new hash. The next login
    // then matches as a plain Coincide.
    if (r == ClaveAcceso::Resultado::CoincideFormaAntigua)
        db().ejecutar(QStringLiteral("UPDATE usuarios SET clave = :clave WHERE id = :id"),
                      {{QStringLiteral(":clave"), ClaveAcceso::generar(clave.trimmed())},
                       {QStringLiteral(":id"), usuario->id}});
    // The row id is narrowed to int for the module's session field.
    m_modulo.IDUsuarioSistema = static_cast<int>(usuario->id);
    m_modulo.UsuarioSistema = nombre;
    m_modulo.NuevaAccionHistorial(QStringLiteral("Ingreso valido usuario"));
    return true;
}

bool Ingreso::ingresarClaveUnica(const QString &clave)
{
    const QString guardada = db().valor(QStringLiteral("SELECT p1 FROM configuracion")).toString();
    const ClaveAcceso::Resultado r = ClaveAcceso::verificar(clave.trimmed(), guardada, m_cifrador);
    if (r == ClaveAcceso::Resultado::NoCoincide) {
        m_modulo.NuevaAccionHistorial(QStringLiteral("Error clave unica"));
        return false;
    }
    // Same in-place upgrade as for users, here applied to the single configuracion.p1 value.
    if (r == ClaveAcceso::Resultado::CoincideFormaAntigua)
        db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = :clave"),
                      {{QStringLiteral(":clave"), ClaveAcceso::generar(clave.trimmed())}});
    m_modulo.NuevaAccionHistorial(QStringLiteral("Ingreso valido clave unica"));
    return true;
}

// The checks run in a fixed order. Differing texts are rejected first, so "abc" and "" give
// NoCoinciden and are never taken as a blanking. Only two empty fields reach the confirmation. The
// character rule is checked only for a non-empty password.
Ingreso::Cambio Ingreso::cambiarClaveUnica(const QString &nueva, const QString &repetida, Avisador &avisador)
{
    if (nueva != repetida) {
        avisador.error(kErrorNoCoinciden);
        return Cambio::NoCoinciden;
    }
    if (nueva.isEmpty()) {
        if (!avisador.preguntar(kPreguntaBlanqueo))
            return Cambio::SinConfirmar;
        db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = ''"));
        m_modulo.NuevaAccionHistorial(QStringLiteral("Blanqueo clave unica"));
        return Cambio::Blanqueada;
    }
    if (!ClaveAcceso::esClaveValida(nueva)) {
        avisador.error(kErrorClaveInvalida);
        return Cambio::ClaveInvalida;
    }
    db().ejecutar(QStringLiteral("UPDATE configuracion SET p1 = :clave"),
                  {{QStringLiteral(":clave"), ClaveAcceso::generar(nueva)}});
    m_modulo.NuevaAccionHistorial(QStringLiteral("Cambio clave unica"));
    return Cambio::Cambiada;
}

// The name is trimmed but the password is not. Each rejection throws ErrorConversion, and nothing
// is inserted in that case.
qint64 Ingreso::agregarUsuario(const QString &nombre, const QString &clave)
{
    const QString limpio = nombre.trimmed();
    if (limpio.isEmpty())
        throw ErrorConversion(QStringLiteral("Debe indicar el nombre del usuario."));
    if (clave.isEmpty() || !ClaveAcceso::esClaveValida(clave))
        throw ErrorConversion(kErrorClaveInvalida);
    // Only an active user blocks the name, so a retired user's name can be added again as a new
    // row.
    if (usuarioActivo(limpio))
        throw ErrorConversion(QStringLiteral("Ya existe un usuario activo llamado \"%1\".").arg(limpio));
    const qint64 id = db().insertar(
        QStringLiteral("INSERT INTO usuarios (usuario, clave, ultimo_acceso, fecha_baja) VALUES (:usuario, :clave, '', '')"),
        {{QStringLiteral(":usuario"), limpio}, {QStringLiteral(":clave"), ClaveAcceso::generar(clave)}});
    m_modulo.NuevaAccionHistorial(QStringLiteral("Alta usuario: ") + limpio);
    return id;
}

// Only the lowest-id active row with that name is retired. The returned id is that row's id.
qint64 Ingreso::darDeBajaUsuario(const QString &nombre)
{
    const std::optional<UsuarioActivo> usuario = usuarioActivo(nombre.trimmed());
    if (!usuario)
        throw ErrorConversion(QStringLiteral("No existe un usuario activo llamado \"%1\".").arg(nombre.trimmed()));
    db().ejecutar(QStringLiteral("UPDATE usuarios SET fecha_baja = :hoy WHERE id = :id"),
                  {{QStringLiteral(":hoy"), FechaHoy()}, {QStringLiteral(":id"), usuario->id}});
    m_modulo.NuevaAccionHistorial(QStringLiteral("Baja usuario: ") + nombre.trimmed());
    return usuario->id;
}

}  // namespace tenvora

#pragma once

#include "records/administracion.h"
#include "records/inmueble.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tenvora {

class Avisador;
class TDModule1;

// The state and rules of the property editor, without a window: the
// property, its administration, the owners and further owners, importing
// from another property, and "Aceptar" with its checks and save. Changes to
// the further owners are written only by "Aceptar".
class EditorInmueble {
public:
    enum class Modo { Alta, Modificacion };

    EditorInmueble(TDModule1 &modulo, Modo modo, qint64 idinmueble = 0);

    Modo modo() const { return m_modo; }
    TInmueble &inmueble() { return m_inmueble; }
    const TInmueble &inmueble() const { return m_inmueble; }
    TAdministracion &administracion() { return m_administracion; }
    const TAdministracion &administracion() const { return m_administracion; }
    // The number box as typed ("12 bis" is saved as 0).
    QString numero() const { return m_numero; }
    void fijarNumero(const QString &texto) { m_numero = texto; }

    void fijarPropietario1(qint64 idpersona) { m_inmueble.idpropietario1 = idpersona; }
    void fijarPropietario2(qint64 idpersona) { m_inmueble.idpropietario2 = idpersona; }
    void quitarPropietario2() { m_inmueble.idpropietario2 = 0; }
    // How an owner box shows a person: surname, name; empty for none.
    QString nombrePropietario(qint64 idpersona) const;

    const QList<qint64> &propietariosAdicionales() const { return m_adicionales; }
    // Further owners come after both owner boxes; otherwise says so and false.
    bool puedeAgregarAdicional(Avisador &avisador) const;
    // False when the person already owns the property in any of its places.
    bool agregarAdicional(qint64 idpersona);
    // "Ver Actuales": the further owners as one text.
    QString textoPropietariosActuales() const;
    // One line per further owner (name and CUIT), for choosing which to remove.
    QStringList descripcionesAdicionales() const;
    // "Borrar": names the owner, asks, and removes it from the list. True when removed.
    bool borrarAdicional(int indice, Avisador &avisador);

    // "Importar de otro Inmueble": copies the ticked groups of another
    // property into the fields; nothing is saved.
    void importarDe(qint64 idotro, bool datosInmueble, bool datosAdministracion, bool datosEncargado);

    bool aceptar(Avisador &avisador);
    bool guardado() const { return m_guardado; }
    qint64 idinmueble() const { return m_inmueble.id; }

    static inline const QString kSinPropietario = QStringLiteral("Debe seleccionar el propietario del inmueble");
    static inline const QString kSinCalle = QStringLiteral("Debe asignar una calle al inmueble");
    static inline const QString kPrimeroPropietarios =
        QStringLiteral("Primero debe utilizar los campos de \"propietario 1\" y \"propietario 2\"");
    static inline const QString kSinAdicionales = QStringLiteral("No hay propietarios adicionales para listar");
    static inline const QString kEncabezadoAdicionales =
        QStringLiteral("Propietarios Adicionales: \r\n---------------------------\r\n");

private:
    TDModule1 &m_modulo;
    Modo m_modo;
    TInmueble m_inmueble;
    TAdministracion m_administracion;
    QString m_numero;
    QList<qint64> m_adicionales;
    bool m_guardado = false;
};

}  // namespace tenvora

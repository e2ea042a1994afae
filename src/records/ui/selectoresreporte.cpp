/*
 * Fills the two pickers of a report filter: a multi-select property window and an owner window.
 * Each returns the chosen ids with a display text, or nullopt when the window is not accepted.
 */
#include "records/ui/selectoresreporte.h"

#include "records/ui/tfelegirinmueble.h"
#include "records/ui/tfelegirpersona.h"

#include <algorithm>

namespace tenvora {

SelectoresFiltroReporte SelectoresRegistrosReporte(TDModule1 &modulo, EjecutarDialogo ejecutar)
{
    using Eleccion = SelectoresFiltroReporte::Eleccion;
    SelectoresFiltroReporte selectores;
    // modulo is captured by reference and must outlive the returned selectores; ejecutar is
    // copied.
    selectores.elegirInmuebles = [&modulo, ejecutar](QWidget *padre) -> std::optional<Eleccion> {
        TFElegirInmueble ventana(modulo, padre, {0, false});
        ventana.permitirVarios();
        if (ejecutarDialogo(ejecutar, ventana) != QDialog::Accepted)
            return std::nullopt;
        Eleccion eleccion;
        QStringList direcciones;
        for (const qint64 id : ventana.elegidos()) {
            eleccion.ids << id;
            // The address is looked up among the window's rows; an id with no matching row still
            // goes into ids but adds no text.
            const auto fila = std::find_if(ventana.inmuebles().begin(), ventana.inmuebles().end(),
                                           [id](const FilaInmueble &f) { return f.inmueble.id == id; });
            if (fila != ventana.inmuebles().end())
                direcciones << fila->inmueble.getDireccionCompleta();
        }
        // For example, two properties give "address one; address two".
        eleccion.texto = direcciones.join(QStringLiteral("; "));
        return eleccion;
    };
    selectores.elegirPropietario = [&modulo, ejecutar](QWidget *padre) -> std::optional<Eleccion> {
        TFElegirPersona ventana(modulo, TPersona::Propietario, padre);
        // Accepting without a chosen person also counts as no choice.
        if (ejecutarDialogo(ejecutar, ventana) != QDialog::Accepted || !ventana.elegido())
            return std::nullopt;
        const qint64 id = *ventana.elegido();
        const auto persona = std::find_if(ventana.personas().begin(), ventana.personas().end(),
                                          [id](const TPersona &p) { return p.id == id; });
        // The text is empty when the chosen id is not among the window's persons.
        return Eleccion{{id}, persona == ventana.personas().end() ? QString() : ApellidoNombre(persona->apellido, persona->nombre)};
    };
    return selectores;
}

}  // namespace tenvora

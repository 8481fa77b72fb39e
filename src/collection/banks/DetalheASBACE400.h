#pragma once
#include <QString>

namespace qelt::collection {

class TVizeTitulo;
class TVizeCedente;

// The CNAB 400 detail fields Banese and Banestes work out alike (their ASBACE records share
// the layout): guarantor and payer kinds, who issues the slip, the instructions (protest
// days or the title's two codes) and the discount date.
struct TCamposDetalheASBACE400 {
    QString tipoAvalista;
    bool emiteCliente = false;
    QString instrucoes;
    QString tipoSacado;
    QString dataDesconto;
};

TCamposDetalheASBACE400 CamposDetalheASBACE400(const TVizeTitulo& t, const TVizeCedente& c);

} // namespace qelt::collection

#pragma once
#include <QList>
#include <QString>

namespace qelt::collection {

class TVizeBoleto;
class TVizeBoletoRetornoWS;

enum class TDesfechoRegistro {
    Registrado, // the bank's answer is this title's registration
    Recuperado, // the registration's answer was lost; the bank's query found the title
    Rejeitado,  // the bank refused the title
    NaoConfere, // an answer that is no registration of this title (a page, another title's)
    SemResposta // nothing came back and the query could not settle it
};

struct TRegistroTitulo {
    TDesfechoRegistro desfecho = TDesfechoRegistro::SemResposta;
    QString motivo; // the bank's words or the case, empty when registered
    // The bank may hold the title all the same: its answer was lost or it says it has it.
    bool incerto = false;
    bool Registrado() const {
        return desfecho == TDesfechoRegistro::Registrado || desfecho == TDesfechoRegistro::Recuperado;
    }
};

// The verdict on one answer to a registration or to the query of one title: it must be an
// answer of the bank (not a page), carry what a registration carries (bar code, typeable
// line or the bank's request id; a query's, the title's number) and be of this title (its
// nosso número and value).
TRegistroTitulo ConferirRegistro(const TVizeBoletoRetornoWS& r, const QString& nossoNumero, double valor,
                                 const QString& banco, int timeOutMs, bool consulta = false);

// Sends the listed titles for registration and settles each one. A title whose answer was
// lost, or that the bank says it already holds, is looked up with the bank's query before
// anything is said of it, so a title the bank registered is never left unknown here nor
// sent again. One verdict per listed title, in order.
QList<TRegistroTitulo> RegistrarTitulos(TVizeBoleto& boleto);

} // namespace qelt::collection

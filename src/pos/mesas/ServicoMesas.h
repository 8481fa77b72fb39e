#pragma once
#include "core/Sessao.h"
#include "platform/Exception.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace qelt::pos {

// Restaurant tables and hotel rooms share MESAS; EH_QUARTO tells them apart.
enum class TTipoMesa { Mesa, Quarto };

// A table or room command refused with nothing written; the message is the operator's.
class EMesaRecusada : public Exception {
public:
    using Exception::Exception;
};

struct TTransferenciaMesa {
    QString Origem, Destino; // as typed
    TTipoMesa Tipo = TTipoMesa::Mesa;
    QString Tela = QStringLiteral("RESTAURANTE"); // the destination's open sale is of this mode
    int Caixa = 0, Lote = 0;
};

struct TResultadoTransferencia {
    int VendaOrigem = 0;  // 0: the origin had no open sale, only the situations changed
    int VendaDestino = 0; // the sale the items joined
    int ItensMovidos = 0;
};

// The guest written on a room's sale at check-in.
struct THospede {
    int Cliente = 0;
    QString Nome, Documento; // Documento as the lookup gives it (masked or not)
};

// Table and room states, check-in, the transfer and the freeing after a payment. Each
// call is one transaction.
class TServicoMesas {
public:
    explicit TServicoMesas(core::TSessao sessao);

    static QString TelaDoTipo(TTipoMesa t) {
        return t == TTipoMesa::Quarto ? QStringLiteral("HOSPEDAGEM") : QStringLiteral("RESTAURANTE");
    }

    // Claims a free table or room ('L' to 'O'). Another terminal may have opened it since
    // the list was read: the claim is made in the database, so only one wins.
    // Raises "Mesa não existe!" when there is no such table of the kind, "Mesa já está
    // ocupada!" when it is not free.
    void Ocupa(int codigo, TTipoMesa tipo);
    // Whether the shop keeps rooms (MESAS.EH_QUARTO "S"): the tables screen sells on them too.
    bool TemQuartos() const;
    // A room to cleaning ('A') or free ('L'); an occupied room is left alone (false).
    bool MarcaQuarto(int codigo, const QString& situacao);
    // The check-in: the guest on the room's sale, the dates and 'O' on the room. Refused
    // with "Mesa já está ocupada!" when the room is not free any more.
    void CheckIn(int quarto, int venda, const THospede& hospede, const QDate& entrada, const QDate& saida);
    // After the sale of a table or room was paid: the table or room is free again.
    void LiberaAposPagamento(int codigo);
    // Moves what was consumed at one table or room to another. The situations, the
    // destination's open sale, the items, the origin sale's cancellation and both totals
    // are stored together or not at all.
    TResultadoTransferencia Transfere(const TTransferenciaMesa& t);
    // The guest's name written on a room's sale.
    QString NomeVenda(int venda) const;
    // The table or room a sale is on; 0: none.
    int MesaDaVenda(int venda) const;
    // Totals of a sale after items joined it, and kit rows for items that have none.
    void CalcTotalMesa(int venda);

    // "0000000000" and blanks become empty; otherwise the digits of the CPF/CNPJ.
    static QString DocumentoHospede(const QString& documento);

private:
    core::TSessao sessao_;
};

// The text without blanks, "(", ")", ",", "-", ".", "/" and "_".
QString RemoveMascara(const QString& texto);

} // namespace qelt::pos

#pragma once
#include "dfe/screens/DmNFe.h"
#include "sat/screens/DMSat.h"
#include "transport/screens/DmCTe.h"

#include <QDate>
#include <QObject>

// The data modules of the later subsystems, each created once at start in its place of
// the creation order and kept in its global until the process ends. Each holds what its
// own subsystem gives it when that lands; until then it is empty.
namespace qelt::app {

// The SPED staging data module: each routine stages one source of the company's period
// for the run CodSped, on the signed-in session; the SPED screens run the whole staging
// through reports::TServicoSped. Participants, units and items are staged as the
// documents and the inventory name them.
class TDadosSped : public QObject {
public:
    explicit TDadosSped(QObject* parent = nullptr);
    ~TDadosSped() override;

    int CodSped = 0;
    void ImportaEntradaCompra(int empresa, const QDate& inicio, const QDate& fim);
    void ImportaEntradaNFe(int empresa, const QDate& inicio, const QDate& fim);
    void ImportaSaidaNCFe(int empresa, const QDate& inicio, const QDate& fim);
    void ImportaSaidaNFe(int empresa, const QDate& inicio, const QDate& fim);
    void REGC(int empresa, const QDate& inicio, const QDate& fim);
    void ImportaInventario(int empresa, const QDate& fim, const QDate& inicio);
};
extern TDadosSped* DadosSped;

// The data module of the sales app's remote database.
class TDadosWeb : public QObject {
public:
    explicit TDadosWeb(QObject* parent = nullptr);
    ~TDadosWeb() override;
};
extern TDadosWeb* DadosWeb;

// The NF-e data module is dfe's.
using dfe::dmNFe;
using dfe::TdmNFe;

// The SAT data module is sat's.
using sat::DMSat;
using sat::TDMSat;

// The MDF-e and CT-e data modules are transport's.
using transport::dmCTe;
using transport::DmMDFe;
using transport::TdmCTe;
using transport::TDmMDFe;

// The point-of-sale shared queries.
class TdmPDV : public QObject {
public:
    explicit TdmPDV(QObject* parent = nullptr);
    ~TdmPDV() override;
};
extern TdmPDV* dmPDV;

// The stock data module is registers::TDMEstoque; the collection ones (TdtmCBR, TdmForte)
// are finance::cobranca's.

} // namespace qelt::app

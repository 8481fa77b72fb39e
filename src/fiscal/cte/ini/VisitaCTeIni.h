#pragma once
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/ini/CamposCTeIni.h"

// The section groups of the CT-e INI format, each walked by the reader and the writer alike.
namespace qelt::fiscal::cte::ini {

// The reader's settings: defaults of the version, the environment and the issue mode.
struct TPadroesCTeIni {
    TVersaoCTe VersaoDF = ve200;
    TpcnTipoAmbiente Ambiente = taProducao;
    int tpEmis = 0;
};

// The document kind as the sections see it.
enum class TTipoIni { Normal, Simplificado, OS, GTVe, Outro };
TTipoIni TipoIni(const TCTe& cte);

void VisitarCabecalho(const TVisitaCTeIni& v, TCTe& cte, const TPadroesCTeIni& p);
void VisitarCompl(const TVisitaCTeIni& v, TCompl& c);
void VisitarEmit(const TVisitaCTeIni& v, TEmit& e);
void VisitarToma4(const TVisitaCTeIni& v, TToma4& t);
void VisitarToma(const TVisitaCTeIni& v, TToma& t);
// `normal`: the CT-e, with its places, shipper and receiver; else the GTV-e.
void VisitarRemDest(const TVisitaCTeIni& v, TCTe& cte, bool normal);
void VisitarVPrest(const TVisitaCTeIni& v, TVPrest& p);
void VisitarFechamento(const TVisitaCTeIni& v, TCTe& cte);
void VisitarCUF(const TVisitaCTeIni& v, TCTe& cte);
void VisitarAnulacaoEProtocolo(const TVisitaCTeIni& v, TCTe& cte, bool anulacao);

void VisitarImpostos(const TVisitaCTeIni& v, TImp& imp);
void VisitarCarga(const TVisitaCTeIni& v, TInfCarga& c);
// The units of one carried document; `d` is its number text. `testarExistente`: the writer
// leaves out a unit whose section name another document already took.
template <class Doc>
void VisitarUnidades(const TVisitaCTeIni& v, Doc& doc, const QString& d, bool testarExistente);
void VisitarNormal(const TVisitaCTeIni& v, TCTe& cte);
void VisitarRodo(const TVisitaCTeIni& v, TRodo& r, bool escrever);
void VisitarAereo(const TVisitaCTeIni& v, TAereo& a, bool escrever);
void VisitarAquav(const TVisitaCTeIni& v, TAquav& a, bool escrever);
void VisitarSeg(const TVisitaCTeIni& v, TSegCollection& lista);
void VisitarCobr(const TVisitaCTeIni& v, TCobr& c);
void VisitarSubstituto(const TVisitaCTeIni& v, TInfCteSub& s, double versao);
void VisitarComplemento(const TVisitaCTeIni& v, TCTe& cte);

void VisitarSimplificado(const TVisitaCTeIni& v, TCTe& cte);
void VisitarOS(const TVisitaCTeIni& v, TCTe& cte);
void VisitarGTVe(const TVisitaCTeIni& v, TCTe& cte);

} // namespace qelt::fiscal::cte::ini

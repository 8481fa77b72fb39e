#include "collection/banks/bradesco/BancoAthenaBradesco.h"
#include "collection/DescricoesDados.h"

#include "collection/BancoFactory.h"
#include "collection/TextoCNAB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoAthenaBradesco, cobBancoAthenaBradesco);

void TVizeBancoAthenaBradesco::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    TRegistroCNAB r(DescricoesDados::Registro(u"bradesco", u"HeaderAthena400"),
                    Fontes(nullptr, NumeroRemessa));
    r.Campo(u"movimento.parametro", fpCodParametroMovimento);
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

void TVizeBancoAthenaBradesco::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    QString detalhe = MontarDetalheTransacao400(ATitulo, aRemessa);
    detalhe.replace(20, 17, QString(17, u'0'));
    aRemessa.append(detalhe);
}

QList<const TDescricaoRegistro*> TVizeBancoAthenaBradesco::DescricoesRegistros() const {
    return TVizeBancoClass::DescricoesRegistros()
           << &DescricoesDados::Registro(u"bradesco", u"HeaderAthena400");
}

} // namespace qelt::collection

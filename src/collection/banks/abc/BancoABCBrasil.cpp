// Banco ABC Brasil: identity, nosso número check digit, bar code, printed fields and the
// CNAB 400 remittance and return.
#include "collection/banks/abc/BancoABCBrasil.h"

#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoABCBrasil, cobBancoABCBrasil);

TVizeBancoABCBrasil::TVizeBancoABCBrasil(TVizeBanco* AOwner) : TVizeBancoPlataformaABC(AOwner, u"abc") {
    fpLeitura240.segmentosU = u"U"_s;
}

void TVizeBancoABCBrasil::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    aRemessa.append(
        PlataformaABC::Detalhe400(*this, t, Cedente().CodigoTransmissao, qint64(aRemessa.size() + 1)));
    // The guarantor's record, the message record (the informative lines, else the message's), the NF-e.
    const QString tipo = t.Sacado.SacadoAvalista.Pessoa == pFisica ? u"03"_s : u"04"_s;
    if (const QString r = PlataformaABC::BeneficiarioFinal400(t, tipo, qint64(aRemessa.size() + 1));
        !r.isEmpty())
        aRemessa.append(r);
    const QStringList& linhas = t.Informativo.join(u'\n').isEmpty() ? t.Mensagem : t.Informativo;
    if (const QString r = PlataformaABC::Mensagem400(linhas, qint64(aRemessa.size() + 1)); !r.isEmpty())
        aRemessa.append(r);
    PlataformaABC::AcrescentarNFe400(t, aRemessa);
}

void TVizeBancoABCBrasil::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    PlataformaABC::LerCabecalho400(*this, ARetorno);
}

QString TVizeBancoABCBrasil::CodigoOcorrenciaOuVazio(TVizeTipoOcorrencia TipoOcorrencia) const {
    const TTabelaOcorrencias* tabela = TabelaOcorrencias();
    return tabela && tabela->ListaTipo(TipoOcorrencia) ? tabela->Codigo(TipoOcorrencia) : QString();
}

QString TVizeBancoABCBrasil::MotivoDoCodigo(const QString& codigoOcorrencia, const QString& CodMotivo) const {
    const char* tabela =
        TextosDados::Texto(TextosDados::Textos(u"abc", u"TabelasDeMotivos"), codigoOcorrencia.toInt());
    if (!tabela) return CodMotivo + u" - Outros Motivos"_s;
    return QString::fromUtf8(TextosDados::TextoDoCodigo(u"abc", QString::fromLatin1(tabela), CodMotivo));
}

QString TVizeBancoABCBrasil::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                          const QString& CodMotivo) {
    return MotivoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia), CodMotivo);
}

} // namespace qelt::collection

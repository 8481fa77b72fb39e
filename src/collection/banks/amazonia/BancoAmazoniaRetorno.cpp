// Banco da Amazônia returns on the engine's readers: CNAB 240 (segments T and U) and
// CNAB 400 in its two convênio forms.
#include "collection/banks/amazonia/BancoAmazonia.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

TLeitura400 TVizeBancoAmazonia::LeituraAmazonia400(bool convenio7) const {
    TLeitura400 l = LeituraDaTabela400();
    l.variante = convenio7 ? 7 : 6;
    l.tiposDetalhe = convenio7 ? u"71"_s : u"1"_s;
    if (convenio7) l.seuNumero = Posicao(u"Retorno400Convenio7", u"titulo.seu_numero");
    l.tamanhoNossoNumero = convenio7 ? 20 : 11;
    return l;
}

void TVizeBancoAmazonia::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader240", chave).toString(); };
    const QString documento = OnlyNumber(ler(u"cedente.documento"));
    QString codigo = ler(u"cedente.convenio");
    while (codigo.size() > 1 && codigo.startsWith(u'0'))
        codigo.remove(0, 1);
    codigo = codigo.trimmed();

    if (!boleto.LeCedenteRetorno && documento != OnlyNumber(c.CNPJCPF()))
        throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
    if (boleto.LeCedenteRetorno) {
        c.Nome = ler(u"cedente.nome").trimmed();
        c.SetCNPJCPF(documento);
        c.Convenio = codigo;
        c.SetAgencia(ler(u"agencia").trimmed());
        c.AgenciaDigito = ler(u"agencia.dv").trimmed();
        c.SetConta(ler(u"conta").trimmed());
        c.ContaDigito = ler(u"conta.dv").trimmed();
    }
    c.SetTipoInscricao(StrToIntDef(ler(u"cedente.tipo_inscricao"), 0) == 1 ? pFisica : pJuridica);
}

QStringView TVizeBancoAmazonia::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    const TPosicao nosso =
        Posicao(u"RetornoT",
                Cedente().Convenio.size() == 6 ? u"titulo.nosso_numero.convenio6" : u"titulo.nosso_numero");
    return CopyView(ALinha, nosso.pos, fpTamanhoMaximoNossoNum);
}

void TVizeBancoAmazonia::LerRetorno400(QStringList& ARetorno) {
    LerRetorno400Com(ARetorno, LeituraAmazonia400(Cedente().Convenio.trimmed().size() >= 7));
}

void TVizeBancoAmazonia::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const auto ler = [&](QStringView chave) { return Ler(header, u"RetornoHeader400", chave).toString(); };
    const QString agencia = ler(u"agencia").trimmed();
    const QString conta = ler(u"conta").trimmed();
    boleto.NumeroArquivo = StrToIntDef(ler(u"arquivo.numero"), 0);
    boleto.DataArquivo = DataDDMMYY(ler(u"arquivo.data"));

    ValidarDadosRetorno(agencia, conta);
    if (boleto.LeCedenteRetorno) {
        c.Nome = ler(u"cedente.nome").trimmed();
        c.SetAgencia(agencia);
        c.AgenciaDigito = ler(u"agencia.dv");
        c.SetConta(conta);
        c.ContaDigito = ler(u"conta.dv");
        c.CodigoCedente = ler(leitura.variante == 7 ? u"cedente.convenio7" : u"cedente.codigo");
        c.Convenio = c.CodigoCedente;
    }
}

QStringView TVizeBancoAmazonia::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*,
                                                      const TLeitura400& leitura) {
    return Ler(ALinha, leitura.variante == 7 ? u"Retorno400Convenio7" : u"Retorno400",
               u"titulo.nosso_numero");
}

void TVizeBancoAmazonia::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                              const TLeitura400& leitura) {
    TVizeTitulo& t = *ATitulo;
    const bool convenio7 = leitura.variante == 7;
    const QString ocorrencia = Ler(ALinha, u"Retorno400", u"ocorrencia").toString();
    const int codigo = StrToIntDef(ocorrencia, 0);
    if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
        t.CodigoLiquidacao = convenio7 ? ocorrencia : QString::number(codigo);
        t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
    }
    if (codigo >= 2 && codigo <= 10) {
        const QString motivo =
            Ler(ALinha, convenio7 ? u"Retorno400Convenio7" : u"Retorno400", u"motivo").toString();
        const int numero = convenio7 ? StrToIntDef(motivo, 0) : InteiroEstrito(motivo);
        t.MotivoRejeicaoComando.append(motivo);
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, numero));
    }
}

} // namespace qelt::collection

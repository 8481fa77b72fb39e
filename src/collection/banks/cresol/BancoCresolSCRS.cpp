// Cresol SCRS: Bradesco's numbering and CNAB 400 with the cooperative's tables.
#include "collection/banks/cresol/BancoCresolSCRS.h"
#include "collection/DescricoesDados.h"
#include "collection/banks/bradesco/BancoBradesco.h"
#include "collection/banks/bradesco/TabelaMotivosTexto.h"

#include "collection/Banco.h"
#include "collection/BancoFactory.h"
#include "collection/Boleto.h"
#include "collection/CampoRetorno.h"
#include "collection/Cedente.h"
#include "collection/DescricoesBase.h"
#include "collection/TextoCNAB.h"
#include "collection/Titulo.h"
#include "collection/banks/bradesco/NumeracaoBradesco.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

QELT_REGISTRAR_BANCO(TVizeBancoCresolSCRS, cobBancoCresolSCRS);

namespace {

QString ComandoCresolSCRS(TVizeTipoOcorrencia tipo) {
    static const std::pair<TVizeTipoOcorrencia, const char*> kComandos[] = {
        {toRemessaBaixar, "02"},
        {toRemessaProtestoFinsFalimentares, "03"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaAlterarControleParticipante, "07"},
        {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
        {toRemessaCancelarInstrucaoProtesto, "11"},
        {toRemessaAlterarValorTitulo, "20"},
        {toRemessaTransferenciaCarteira, "23"},
        {toRemessaDevTransferenciaCarteira, "24"},
        {toRemessaOutrasOcorrencias, "31"},
    };
    for (const auto& [t, c] : kComandos)
        if (t == tipo) return QString::fromLatin1(c);
    return u"01"_s;
}

QString EspecieCresolSCRS(const QString& especie) {
    static const char* const kEspecies[][2] = {
        {"CH", "01"}, {"DM", "02"}, {"DS", "04"}, {"DR", "06"},  {"LC", "07"}, {"NP", "12"}, {"RC", "17"},
        {"ND", "19"}, {"WR", "26"}, {"DE", "27"}, {"DAM", "28"}, {"DU", "29"}, {"EC", "30"}, {"OU", "99"}};
    const QString e = especie.trimmed();
    for (const auto& par : kEspecies)
        if (e == QLatin1StringView(par[0])) return QString::fromLatin1(par[1]);
    return e;
}

} // namespace

TVizeBancoCresolSCRS::TVizeBancoCresolSCRS(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = u"Bradesco"_s;
    fpNumero = 237;
    fpNumeroCorrespondente = 133;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

bool TVizeBancoCresolSCRS::Layout240() const {
    return VIZeBoleto().LayoutRemessa == c240;
}

unsigned TVizeBancoCresolSCRS::VariantesCNAB() const {
    return vcRemessa400 | vcRetorno400 | vcRetorno240;
}

QString TVizeBancoCresolSCRS::MensagemVarianteRecusada(TVarianteCNAB variante) const {
    return variante == vcRemessa240 ? u"CNAB 240 não implementado para esse Banco!"_s
                                    : TVizeBancoClass::MensagemVarianteRecusada(variante);
}

QString TVizeBancoCresolSCRS::GerarRegistroTransacao240(TVizeTitulo*) {
    throw qelt::Exception(u"CNAB 240 não implementado para esse Banco!"_s);
}

QString TVizeBancoCresolSCRS::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ATitulo->NossoNumero());
}

QString TVizeBancoCresolSCRS::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString campoLivre =
        NumeracaoBradesco::CampoLivre({CampoZ(StrToInt64Def(Cedente().Agencia(), 0), 4), ATitulo->Carteira(),
                                       ATitulo->NossoNumero(), Cedente().Conta()});
    const QString codigo = QString::number(fpNumero) + u'9' +
                           FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoCresolSCRS::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoCresolSCRS::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return CampoZ(StrToInt64Def(c.Agencia(), 0), 4) + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' +
           c.ContaDigito;
}

void TVizeBancoCresolSCRS::NossoNumeroRemessaCresol(TVizeTitulo* ATitulo, QString& ANossoNumero,
                                                    QString& ADigito) {
    const QString nosso = ATitulo->NossoNumero();
    if (nosso.isEmpty()) {
        ANossoNumero = QString(11, u'0');
        ADigito = u"0"_s;
    } else if (Cedente().ResponEmissao == tbBancoEmite && StrToInt64Def(OnlyNumber(nosso), 0) == 0) {
        ANossoNumero = QString(11, u'0');
        ADigito = u"0"_s;
    } else {
        ANossoNumero = nosso;
        ADigito = CalcularDigitoVerificador(ATitulo);
    }
}

void TVizeBancoCresolSCRS::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB r(DescricoesDados::Registro(u"cresol", u"HeaderCresolSCRS400"));
    r << c.Convenio << c.Nome.left(30) << fpNumero << fpNome
      << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s) << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

void TVizeBancoCresolSCRS::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString nosso, digito;
    NossoNumeroRemessaCresol(ATitulo, nosso, digito);
    double multa = t.PercentualMulta;
    if (t.MultaValorFixo) multa = t.ValorDocumento() > 0 ? t.PercentualMulta / t.ValorDocumento() * 100 : 0;
    const QDate desconto = t.DataDesconto;
    const qint64 carteira = StrToInt64Def(t.Carteira().trimmed(), 0);
    const qint64 agencia = StrToInt64Def(OnlyNumber(c.Agencia()), 0);
    const qint64 conta = StrToInt64Def(OnlyNumber(c.Conta()), 0);

    TRegistroCNAB d(DescricoesDados::Registro(u"cresol", u"DetalheCresolSCRS400"));
    d << carteira << agencia << conta << c.ContaDigito << t.SeuNumero
      << (t.PercentualMulta > 0 ? u"2"_s : u"0"_s) << RoundHalfEven(multa * 100) << nosso << digito
      << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s) << ComandoCresolSCRS(t.OcorrenciaOriginal.Tipo)
      << t.NumeroDocumento << DataCNABCurta(t.Vencimento(), u"ddmmyy"_s)
      << CampoValorCurto(t.ValorDocumento(), 13) << EspecieCresolSCRS(t.EspecieDoc)
      << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s) << CampoValorCurto(t.ValorMoraJuros, 13)
      << (desconto.isValid() && desconto >= QDate(2000, 1, 1) ? DataCNAB(desconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
      << CampoValorCurto(t.ValorAbatimento, 13)
      << (s.Pessoa == pFisica ? u"01"_s : (s.Pessoa == pJuridica ? u"02"_s : u"99"_s))
      << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << QStringList{s.Logradouro, s.Numero, s.Bairro, s.Cidade, s.UF}.join(u' ') << OnlyNumber(s.CEP)
      << qint64(aRemessa.size() + 1);
    const qsizetype antes = aRemessa.size();
    aRemessa.append(MaiusculasAZ(d.Texto()));
    if (t.Mensagem.size() > 1) {
        TRegistroCNAB m(DescricoesBase::Mensagens400());
        for (int i = 1; i <= 4; ++i)
            m << t.Mensagem.value(i);
        m << carteira << agencia << conta << c.ContaDigito << nosso << digito << qint64(antes + 2);
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
}

void TVizeBancoCresolSCRS::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB r(DescricoesBase::Trailer400());
    r << qint64(ARemessa.size() + 1);
    ARemessa.append(r.Texto());
}

void TVizeBancoCresolSCRS::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    const QString& h = ARetorno[0];
    if (StrToIntDef(CopyView(h, 77, 3), -1) != fpNumero)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);
    const QString codigoEmpresa = Copy(h, 27, 20).trimmed();
    const QString nome = Copy(h, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(h, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(h, 95, 6));
    boleto.DataCreditoLanc = DataDDMMYY(Copy(h, 380, 6));
    const QString primeira = ARetorno.value(1);
    const QString agencia = Copy(primeira, 25, fpAOwner->TamanhoAgencia()).trimmed();
    const QString conta = Copy(primeira, 30, fpAOwner->TamanhoConta()).trimmed();
    const QString digitoConta = Copy(primeira, 37, 1);
    const bool cpf = StrToIntDef(CopyView(primeira, 2, 2), 0) == 11;
    const QString documento = cpf ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14);
    ValidarDadosRetorno(agencia, conta);
    TVizeCedente& c = Cedente();
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(OnlyNumber(c.Convenio), 20))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            c.SetCNPJCPF(documento);
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
    }

    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = Copy(linha, 38, 25);
        t.NumeroDocumento = Copy(linha, 117, 10);
        const int codigo = StrToIntDef(CopyView(linha, 109, 2), 0);
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        if (codigo == 19) {
            const QString motivo = Copy(linha, 295, 1);
            t.MotivoRejeicaoComando.append(motivo);
            t.DescricaoMotivoRejeicaoComando.append(motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            const bool sempre =
                codigo == 2 || codigo == 6 || codigo == 9 || codigo == 10 || codigo == 15 || codigo == 17;
            for (int k = 0; k < 5; ++k) {
                const QString motivo = Copy(linha, 319 + 2 * k, 2);
                const bool vazio = motivo.trimmed().isEmpty() || motivo == u"00";
                if (k == 0 && !sempre && motivo == u"00") {
                    t.MotivoRejeicaoComando.append(u"00"_s);
                    t.DescricaoMotivoRejeicaoComando.append(u"Sem Motivo"_s);
                } else if ((k == 0 && (sempre || !vazio)) || (k > 0 && !vazio)) {
                    t.MotivoRejeicaoComando.append(motivo);
                    t.DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }
        t.DataOcorrencia = DataDDMMYY(Copy(linha, 111, 6));
        if (Copy(linha, 147, 2) != u"00") t.SetVencimento(DataDDMMYY(Copy(linha, 147, 6)));
        t.SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        t.ValorIOF = ValorCentavos(Copy(linha, 215, 13));
        t.ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        t.ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        t.ValorRecebido = ValorCentavos(Copy(linha, 254, 13));
        t.ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        t.ValorOutrosCreditos = ValorCentavos(Copy(linha, 280, 13));
        t.ValorDespesaCobranca = ValorCentavos(Copy(linha, 176, 13));
        t.ValorOutrasDespesas = ValorCentavos(Copy(linha, 189, 13));
        t.SetNossoNumero(Copy(linha, 71, 11));
        t.SetCarteira(Copy(linha, 22, 3));
        if (StrToInt64Def(CopyView(linha, 296, 6), 0) != 0) t.DataCredito = DataDDMMYY(Copy(linha, 296, 6));
    }
}

TVizeTipoOcorrencia TVizeBancoCresolSCRS::CodOcorrenciaToTipo(int CodOcorrencia) {
    return OcorrenciasBradesco::Tipo(CodOcorrencia, Layout240());
}

QString TVizeBancoCresolSCRS::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::Codigo(TipoOcorrencia, Layout240());
}

QString TVizeBancoCresolSCRS::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    return OcorrenciasBradesco::Descricao(TipoOcorrencia, Layout240(), true);
}

QString TVizeBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                           const QString& CodMotivo) {
    const TTabelaMotivosTexto& motivos = TTabelaMotivosTexto::Dados(u"cresol", u"Motivos");
    QString texto;
    if (motivos.Buscar(TipoOcorrencia, CodMotivo, texto)) return texto;
    const bool outros = motivos.Trata(TipoOcorrencia) &&
                        TipoOcorrencia != toRetornoEntradaNegativacaoRejeitada &&
                        TipoOcorrencia != toRetornoExclusaoNegativacaoRejeitada;
    return PadLeft(CodMotivo, 2, u'0') +
           (outros ? u" - Outros Motivos"_s : u" - Motivos não identificados"_s);
}

// MoneyPlus's and Sisprime's motive texts (Bradesco's groups, worded for the payer as "sacado").
QString TVizeBancoCresolSCRS::MotivoInteiro(TVizeTipoOcorrencia tipo, int codigo, bool sisprime) {
    QString texto;
    if (TTabelaMotivosTexto::Dados(u"cresol", sisprime ? u"MotivosSisprime" : u"MotivosMoneyPlus")
            .Buscar(tipo, QString::number(codigo), texto))
        return texto;
    return PadLeft(QString::number(codigo), 2, u'0') + u" - Outros Motivos"_s;
}

TVizeTipoOcorrencia TVizeBancoCresolSCRS::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    return OcorrenciasBradesco::TipoRemessa(CodOcorrencia, true);
}

QList<const TDescricaoRegistro*> TVizeBancoCresolSCRS::DescricoesRegistros() const {
    return {&DescricoesDados::Registro(u"cresol", u"HeaderCresolSCRS400"),
            &DescricoesDados::Registro(u"cresol", u"DetalheCresolSCRS400"), &DescricoesBase::Mensagens400(),
            &DescricoesBase::Trailer400()};
}

} // namespace qelt::collection

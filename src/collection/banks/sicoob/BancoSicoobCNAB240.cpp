// Sicoob CNAB 240: headers, segments P, Q, R and S, trailers with the file's total, and the
// return reader (segments T, U and W) on the engine's CNAB 240 loop.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/sicoob/BancoSicoob.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString ComandoSicoob240(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"sicoob", u"kComandosSicoob240", tipo, u"01");
}

// Compared exactly: "DM " is not "DM".
QString EspecieSicoob240(const QString& especie) {
    for (const TCodigoTexto& e : TextosDados::Textos(u"sicoob", u"Especies240"))
        if (especie == QLatin1StringView(e.texto)) return CampoZ(e.codigo, 2);
    return u"99"_s;
}

// A kind or issuer without a code of its own is written blank, at the field's width.
QString InscricaoSicoob240(TVizePessoaCedente tipo) {
    return tipo == pFisica ? u"1"_s : (tipo == pJuridica ? u"2"_s : u" "_s);
}

QString EmissaoSicoob240(TVizeResponEmissao emissao) {
    switch (emissao) {
    case tbCliEmite:
        return u"2"_s;
    case tbBancoEmite:
        return u"1"_s;
    case tbBancoReemite:
        return u"3"_s;
    case tbBancoNaoReemite:
        return u"4"_s;
    default:
        return u" "_s;
    }
}

QString PessoaSicoob240(TVizePessoa pessoa) {
    switch (pessoa) {
    case pFisica:
        return u"1"_s;
    case pJuridica:
        return u"2"_s;
    case pOutras:
        return u"9"_s;
    default:
        return u" "_s;
    }
}

QString AgenciaSicoob240(const QString& agencia) {
    return u"0"_s + PadLeft(OnlyNumber(agencia), 4, u'0');
}

bool SoZerosSicoob(const QString& texto) {
    for (const QChar c : texto)
        if (c != u'0') return false;
    return true;
}

} // namespace

QString TVizeBancoSicoob::GerarRegistroHeader240(int NumeroRemessa) {
    FNumeroSequencialRegistroNoLote = 0;
    const TVizeCedente& c = Cedente();
    const QDateTime agora = AgoraBoleto();
    const QString hoje = DataCNAB(agora.date());
    const QString inscricao = InscricaoSicoob240(c.TipoInscricao());
    const QString documento = OnlyNumber(c.CNPJCPF());
    const int versao =
        (fpLayoutVersaoArquivo == 810 || fpLayoutVersaoArquivo == -81) ? 81 : fpLayoutVersaoArquivo;

    TRegistroCNAB arquivo(DescricoesDados::Registro(u"sicoob", u"HeaderArquivo240"));
    arquivo << fpNumero << inscricao << documento << c.Convenio << AgenciaSicoob240(c.Agencia())
            << c.AgenciaDigito << OnlyNumber(c.Conta()) << c.ContaDigito << c.DigitoVerificadorAgenciaConta
            << c.Nome << hoje << agora.time().toString(u"HHmmss"_s) << NumeroRemessa << versao;
    TRegistroCNAB lote(DescricoesDados::Registro(u"sicoob", u"HeaderLote240"));
    lote << fpNumero << fpLayoutVersaoLote << inscricao << documento << AgenciaSicoob240(c.Agencia())
         << c.AgenciaDigito << OnlyNumber(c.Conta()) << c.ContaDigito << c.Nome << NumeroRemessa << hoje;
    return Linhas({arquivo.Texto(), lote.Texto()});
}

QString TVizeBancoSicoob::GerarRegistroTransacao240(TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const QString armazenado = t.NossoNumero();
    const QString nossoNumero =
        SoZerosSicoob(armazenado) ? armazenado : QString(MontarCampoNossoNumero(ATitulo)).remove(u'-');

    QString texto = t.Mensagem.join(u"\r\n"_s);
    texto.remove(u'\r');
    texto.remove(u'\n');
    const QString movimento = ComandoSicoob240(t.OcorrenciaOriginal.Tipo);
    TVizeSacado& s = t.Sacado;
    s.Pessoa = OnlyNumber(s.CNPJCPF).size() > 11 ? pJuridica : pFisica;

    QString codigoProtesto;
    int diasProtesto = 0;
    switch (t.CodigoNegativacao) {
    case cnProtestarCorrido:
        codigoProtesto = u"1"_s;
        break;
    case cnProtestarUteis:
        codigoProtesto = u"2"_s;
        break;
    case cnNegativar:
        codigoProtesto = u"8"_s;
        break;
    default:
        codigoProtesto =
            t.TipoDiasProtesto() == diCorridos ? u"1"_s : (t.TipoDiasProtesto() == diUteis ? u"2"_s : u"3"_s);
    }
    if (codigoProtesto == u"8")
        diasProtesto = t.DiasDeNegativacao();
    else if (codigoProtesto != u"3")
        diasProtesto = t.DiasDeProtesto();
    const bool comProtesto = codigoProtesto != u"3" && diasProtesto > 0;

    if (t.CodigoMora().isEmpty()) {
        t.SetCodigoMora(u"0"_s);
        if (t.ValorMoraJuros > 0) {
            if (t.CodigoMoraJuros == cjValorDia)
                t.SetCodigoMora(u"1"_s);
            else if (t.CodigoMoraJuros == cjTaxaMensal)
                t.SetCodigoMora(u"2"_s);
        }
    }
    QString dataMora = u"00000000"_s;
    if (t.ValorMoraJuros <= 0)
        t.SetCodigoMora(u"0"_s);
    else if (t.DataMoraJuros.isValid())
        dataMora = DataCNAB(t.DataMoraJuros);
    const QString mora = t.CodigoMora() != u"0" ? CampoValor(t.ValorMoraJuros, 15) : QString(15, u'0');
    fpValorTotalDocs += t.ValorDocumento();

    QStringList segmentos;
    auto inicio = [&](TRegistroCNAB& r) {
        r << fpNumero << FNumeroSequencialRegistroNoLote + 1 << movimento;
    };
    auto acrescentar = [&](TRegistroCNAB& r) {
        segmentos.append(r.Texto());
        ++FNumeroSequencialRegistroNoLote;
    };
    auto valor = [](double v) { return v > 0 ? CampoValor(v, 15) : QString(15, u'0'); };

    TRegistroCNAB p(DescricoesDados::Registro(u"sicoob", u"SegmentoP"));
    inicio(p);
    p << AgenciaSicoob240(c.Agencia()) << c.AgenciaDigito << OnlyNumber(c.Conta()) << c.ContaDigito
      << nossoNumero << qMax(t.Parcela(), 1)
      << (c.Modalidade.trimmed().isEmpty() ? u"02"_s : c.Modalidade.trimmed()) << t.Carteira()
      << EmissaoSicoob240(c.ResponEmissao) << (t.CarteiraEnvio == tceCedente ? u"2"_s : u"1"_s)
      << t.NumeroDocumento << DataCNABCurta(t.Vencimento()) << CampoValorCurto(t.ValorDocumento(), 15)
      << EspecieSicoob240(t.EspecieDoc) << (t.Aceite == atSim ? u"A"_s : u"N"_s)
      << DataCNABCurta(t.DataDocumento) << t.CodigoMora() << dataMora << mora
      << TipoDescontoToString(t.TipoDesconto)
      << (t.ValorDesconto > 0 && t.DataDesconto.isValid() ? DataCNAB(t.DataDesconto) : u"00000000"_s)
      << valor(t.ValorDesconto) << CampoValorCurto(t.ValorIOF, 15) << CampoValorCurto(t.ValorAbatimento, 15)
      << t.SeuNumero << (comProtesto ? codigoProtesto : u"3"_s)
      << (comProtesto ? PadLeft(QString::number(diasProtesto), 2, u'0') : u"00"_s) << OnlyNumber(c.Operacao);
    acrescentar(p);

    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    TRegistroCNAB q(DescricoesDados::Registro(u"sicoob", u"SegmentoQ"));
    inicio(q);
    q << PessoaSicoob240(s.Pessoa) << OnlyNumber(s.CNPJCPF) << s.NomeSacado
      << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento << s.Bairro << OnlyNumber(s.CEP) << s.Cidade
      << s.UF << (a.CNPJCPF.isEmpty() ? u"0"_s : PessoaSicoob240(a.Pessoa)) << OnlyNumber(a.CNPJCPF)
      << a.NomeAvalista;
    acrescentar(q);

    const bool multa = t.PercentualMulta > 0;
    TRegistroCNAB r(DescricoesDados::Registro(u"sicoob", u"SegmentoR"));
    inicio(r);
    r << TipoDescontoToString(t.TipoDesconto2)
      << (t.ValorDesconto2 > 0 && t.DataDesconto2.isValid() ? DataCNAB(t.DataDesconto2) : u"00000000"_s)
      << valor(t.ValorDesconto2) << (multa ? (t.MultaValorFixo ? u"1"_s : u"2"_s) : u"0"_s)
      << (multa && t.DataMulta.isValid() ? DataCNAB(t.DataMulta) : u"00000000"_s) << valor(t.PercentualMulta)
      << (t.DataLimitePagto.isValid() ? DataCNAB(t.DataLimitePagto) : u"00000000"_s);
    acrescentar(r);

    TRegistroCNAB e(DescricoesDados::Registro(u"sicoob", u"SegmentoS"));
    inicio(e);
    for (int k = 0; k < 5; ++k)
        e << texto.mid(40 * k, 40);
    acrescentar(e);
    return segmentos.join(u"\r\n"_s);
}

QString TVizeBancoSicoob::GerarRegistroTrailler240(QStringList& ARemessa) {
    struct TZerarTotal {
        double& total;
        ~TZerarTotal() { total = 0; }
    } zerar{fpValorTotalDocs};
    const qint64 titulos = ARemessa.size() - 1;
    TRegistroCNAB lote(DescricoesDados::Registro(u"sicoob", u"TrailerLote240"));
    lote << fpNumero << titulos * 4 + 2 << titulos << CampoValorCurto(fpValorTotalDocs, 17);
    TRegistroCNAB arquivo(DescricoesDados::Registro(u"sicoob", u"TrailerArquivo240"));
    arquivo << fpNumero << titulos * 4 + 4;
    return Linhas({lote.Texto(), arquivo.Texto()});
}

// ---------------------------------------------------------------------------------------
// Return

void TVizeBancoSicoob::LerRetorno240(QStringList& ARetorno) {
    TLeitura240 l;
    l.vencimento = {};
    l.caracTitulo = {};
    l.carteira = {58, 1};
    l.valorPago = {78, 15};
    l.valorRecebido = {93, 15};
    l.segmentosU = u"U"_s;
    TVersaoLeitura versao(*this, LeNossoNumeroCompleto());
    LerRetorno240Com(ARetorno, l);
}

void TVizeBancoSicoob::LerCabecalhoRetorno240(const QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& c = Cedente();
    const QString& header = ARetorno[0];
    const QString lote = ARetorno.value(1);
    if (boleto.LeCedenteRetorno)
        c.SetTipoInscricao(StrToIntDef(CopyView(lote, 18, 1), 0) == 1 ? pFisica : pJuridica);
    const QString nome = Copy(header, 73, 30).trimmed();
    const QString agencia = Copy(header, 53, 5).trimmed();
    const QString conta = Copy(header, 59, 12).trimmed();
    const QString digitoConta = Copy(header, 71, 1);
    if (StrToInt64Def(CopyView(lote, 200, 6), 0) != 0)
        boleto.DataCreditoLanc = DataDDMMYYYY(Copy(lote, 200, 8));
    const QString documento = c.TipoInscricao() == pJuridica ? Copy(lote, 19, 15).trimmed().right(14)
                                                             : Copy(lote, 23, 11).trimmed().right(11);
    if (!boleto.LeCedenteRetorno) {
        if (documento != OnlyNumber(c.CNPJCPF())) throw qelt::Exception(u"CNPJ\\CPF do arquivo inválido"_s);
        if (InteiroEstrito(agencia) != InteiroEstrito(c.Agencia()))
            throw qelt::Exception(QStringLiteral("Agencia do arquivo %1 inválida, config %2")
                                      .arg(agencia, OnlyNumber(c.Agencia())));
        const QString configurada = OnlyNumber(c.Conta()) + c.ContaDigito;
        if (conta + digitoConta != configurada)
            throw qelt::Exception(
                QStringLiteral("Conta do arquivo %1 inválida, config %2").arg(conta, configurada));
    } else {
        c.Nome = nome;
        c.SetCNPJCPF(documento);
        c.SetAgencia(agencia);
        c.AgenciaDigito = u"0"_s;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
        c.CodigoCedente = conta + digitoConta;
    }
    QString semZeros = c.Conta();
    while (semZeros.startsWith(u'0'))
        semZeros.remove(0, 1);
    c.SetConta(semZeros);
}

QStringView TVizeBancoSicoob::SeuNumeroRetorno240(const QString& ALinha) {
    return CopyView(ALinha, 106, 25).trimmed();
}

QStringView TVizeBancoSicoob::DataOcorrenciaRetorno240(const QString& ALinha) {
    if (StrToInt64Def(CopyView(ALinha, 138, 6), 0) == 0) return u"00000000";
    return CopyView(ALinha, 138, 8);
}

QStringView TVizeBancoSicoob::NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo*) {
    return CopyView(ALinha, 40, fpLayoutVersaoArquivo == 810 ? 8 : 7);
}

void TVizeBancoSicoob::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeTitulo& t = *ATitulo;
    const QString vencimento = Copy(ALinha, 74, 2) + Copy(ALinha, 76, 2) + Copy(ALinha, 80, 2);
    t.SetVencimento(DataDDMMYY(vencimento));
    const QString codigo = Copy(ALinha, 16, 2);
    if (codigo == u"06" || codigo == u"09" || codigo == u"17") t.CodigoLiquidacao = Copy(ALinha, 214, 2);
    const QString pessoa = Copy(ALinha, 133, 1);
    if (pessoa == u"1") {
        t.Sacado.Pessoa = pFisica;
        t.Sacado.CNPJCPF = Copy(ALinha, 138, 11);
    } else if (pessoa == u"2") {
        t.Sacado.Pessoa = pJuridica;
        t.Sacado.CNPJCPF = Copy(ALinha, 135, 14);
    } else {
        t.Sacado.Pessoa = pOutras;
    }
    t.Sacado.NomeSacado = Copy(ALinha, 149, 40).trimmed();
    for (int k = 0; k < 5; ++k) {
        const int motivo = StrToIntDef(CopyView(ALinha, 214 + 2 * k, 2), 0);
        if (motivo == 0) continue;
        t.MotivoRejeicaoComando.append(CampoZ(motivo, 2));
        t.DescricaoMotivoRejeicaoComando.append(
            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    }
}

bool TVizeBancoSicoob::LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) {
    if (segmento != u'W') return false;
    const QString motivo = Copy(ALinha, 29, 2);
    ATitulo->MotivoRejeicaoComando.append(motivo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(CodMotivoRejeicaoToDescricao(
        CodOcorrenciaToTipo(StrToIntDef(CopyView(ALinha, 16, 2), 0)), InteiroEstrito(motivo)));
    return true;
}

} // namespace qelt::collection

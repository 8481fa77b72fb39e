// Banco Pine and Pine through Bradesco: numbering, bar codes, CNAB 400 records, return.
#include "collection/banks/pine/BancoPine.h"
#include "collection/DescricoesDados.h"
#include "collection/TextosDados.h"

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

QELT_REGISTRAR_BANCO(TVizeBancoPine, cobBancoPine);
QELT_REGISTRAR_BANCO(TVizeBancoPineBradesco, cobBancoPineBradesco);

namespace {

QString ComandoPine(TVizeTipoOcorrencia tipo) {
    return TextosDados::CodigoDoTipo(u"pine", u"ComandoPine", tipo, u"01");
}

QString EspeciePine(const QString& especie) {
    const char* codigo = TextosDados::TextoDoCodigo(u"pine", u"Especies", especie.trimmed());
    return codigo ? QString::fromUtf8(codigo) : especie;
}

QString EspecieDocRetornoPine(int codigo) {
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"pine", u"Especies"))
        if (int(TextosDados::TColuna(l[1])) == codigo) return QString::fromUtf8(l[0]);
    return u"OU"_s;
}

QString SlotNFePine(const TVizeDadosNFe* nfe) {
    if (!nfe) return QString(15, u' ') + QString(65, u'0');
    return CampoA(nfe->NumNFe, 15) + CampoValor(nfe->ValorNFe, 13) + DataCNAB(nfe->EmissaoNFe) +
           CampoN(nfe->ChaveNFe, 44);
}

} // namespace

TVizeBancoPine::TVizeBancoPine(TVizeBanco* AOwner) : TVizeBancoClass(AOwner) {
    fpNome = u"Pine"_s;
    fpNumero = 643;
    fpDigito = 2;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
}

unsigned TVizeBancoPine::VariantesCNAB() const {
    // No CNAB 240 of its own: the generic reader would take its files' titles without occurrences.
    return vcRemessa400 | vcRetorno400;
}

QString TVizeBancoPine::GetLocalPagamento() {
    return fCorrespondente ? u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"_s
                           : u"Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL"_s;
}

QString TVizeBancoPine::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    fpModulo.FormulaDigito = frModulo10;
    fpModulo.MultiplicadorInicial = 1;
    fpModulo.MultiplicadorFinal = 2;
    fpModulo.MultiplicadorAtual = 2;
    fpModulo.Documento = Cedente().Agencia() + ATitulo->Carteira() + ATitulo->NossoNumero();
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal);
}

QString TVizeBancoPine::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString operacao = Cedente().Operacao;
    const QString campoLivre = PadLeft(OnlyNumber(Cedente().Agencia()), 4, u'0') +
                               PadLeft(ATitulo->Carteira(), 3, u'0') +
                               PadLeft(operacao.size() > 7 ? operacao.right(7) : operacao, 7, u'0') +
                               ATitulo->NossoNumero() + CalcularDigitoVerificador(ATitulo);
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoPine::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPine::MontarCampoCodigoCedente(TVizeTitulo*) {
    return Cedente().Agencia() + u'/' + Cedente().CodigoCedente;
}

QString TVizeBancoPine::MontarNossoNumeroRemessa(TVizeTitulo* ATitulo) {
    if (Cedente().ResponEmissao != tbCliEmite) return QString(11, u'0') + CampoB(16);
    return ATitulo->NossoNumero() + CalcularDigitoVerificador(ATitulo) + CampoB(16);
}

QString TVizeBancoPine::CodigoEmissaoRemessa(TVizeTitulo*) {
    return Cedente().ResponEmissao == tbCliEmite ? u"D"_s : u"1"_s;
}

void TVizeBancoPine::LerNossoNumeroRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    ATitulo->SetNossoNumero(Copy(ALinha, 63, 10));
}

void TVizeBancoPine::GerarRegistroHeader400(int, QStringList& ARemessa) {
    const TVizeCedente& c = Cedente();
    TRegistroCNAB r(DescricoesDados::Registro(u"pine", u"Header400"));
    r << c.CodigoCedente << c.Nome << DataCNABCurta(AgoraBoleto().date(), u"ddmmyy"_s);
    ARemessa = QStringList{MaiusculasAZ(r.Texto())};
}

void TVizeBancoPine::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    const QDate vencimento = t.Vencimento();

    QString codigoMulta = u"0"_s;
    qint64 multa = 0;
    if (t.PercentualMulta > 0) {
        codigoMulta = t.CodigoMulta == cmValorFixo ? u"1"_s : u"2"_s;
        multa = codigoMulta == u"1" ? RoundHalfEven(t.PercentualMulta * 100)
                                    : RoundHalfEven(t.PercentualMulta * 10000);
    }
    const qint64 diasMulta =
        t.PercentualMulta > 0 && t.DataMulta.isValid() ? qAbs(t.DataMulta.daysTo(vencimento)) : 0;
    const bool instrucao94 = t.Instrucao1.trimmed() == u"94" || t.Instrucao2.trimmed() == u"94";
    const QString mensagemAvalista = instrucao94 ? t.Mensagem.value(0) : a.NomeAvalista;
    const qint64 diasProtesto = t.DataProtesto().isValid() ? qAbs(t.DataProtesto().daysTo(vencimento)) : 0;
    const bool desconto = t.ValorDesconto > 0 && t.DataDesconto.isValid();

    TRegistroCNAB d(DescricoesDados::Registro(u"pine", u"Detalhe400"));
    d << (c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(c.CNPJCPF()) << c.CodigoCedente
      << t.NumeroDocumento << MontarNossoNumeroRemessa(ATitulo) << codigoMulta << multa << diasMulta
      << CodigoEmissaoRemessa(ATitulo) << ComandoPine(t.OcorrenciaOriginal.Tipo)
      << (t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero) << DataCNABCurta(vencimento, u"ddmmyy"_s)
      << CampoValorCurto(t.ValorDocumento(), 13) << fpAOwner->Numero() << EspeciePine(t.EspecieDoc)
      << (t.Aceite == atSim ? u"A"_s : u"N"_s) << DataCNABCurta(t.DataDocumento, u"ddmmyy"_s)
      << t.Instrucao1.trimmed() << t.Instrucao2.trimmed() << CampoValorCurto(t.ValorMoraJuros, 13)
      << (desconto ? DataCNAB(t.DataDesconto, u"ddmmyy"_s) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13)
      << CampoValorCurto(t.ValorAbatimento, 13) << (s.Pessoa == pFisica ? u"01"_s : u"02"_s)
      << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero + u' ' + s.Complemento
      << s.Bairro << OnlyNumber(s.CEP) << s.Cidade << s.UF << mensagemAvalista << diasProtesto
      << qint64(aRemessa.size() + 1);
    aRemessa.append(MaiusculasAZ(d.Texto()));

    const QStringList linhas = t.Mensagem.mid(instrucao94 ? 1 : 0, instrucao94 ? 4 : 5);
    if (!linhas.isEmpty()) {
        QString texto;
        for (const QString& linha : linhas)
            texto += CampoA(linha, 69);
        TRegistroCNAB m(DescricoesDados::Registro(u"pine", u"Mensagens400"));
        m << texto << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(m.Texto()));
    }
    if (!fCorrespondente && !a.NomeAvalista.trimmed().isEmpty()) {
        TRegistroCNAB r(DescricoesDados::Registro(u"pine", u"Avalista400"));
        r << (a.Pessoa == pFisica ? u"01"_s : u"02"_s) << OnlyNumber(a.CNPJCPF)
          << a.Logradouro + u' ' + a.Numero + u' ' + a.Complemento << a.Bairro << OnlyNumber(a.CEP)
          << a.Cidade << a.UF << qint64(aRemessa.size() + 1);
        aRemessa.append(MaiusculasAZ(r.Texto()));
    }
    const TVizeListadeNFes& nfes = t.ListaDadosNFe();
    for (int i = 0; i < nfes.Count(); i += 3) {
        TRegistroCNAB n(DescricoesDados::Registro(u"pine", u"NotasFiscais400"));
        for (int k = i; k < i + 3; ++k)
            n << SlotNFePine(k < nfes.Count() ? nfes[k] : nullptr);
        n << qint64(aRemessa.size() + 1);
        aRemessa.append(n.Texto());
    }
}

void TVizeBancoPine::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB r(DescricoesBase::Trailer400());
    r << qint64(ARemessa.size() + 1);
    ARemessa.append(r.Texto());
}

void TVizeBancoPine::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    if (ARetorno.isEmpty()) ARetorno.append(QString());
    const QString& h = ARetorno[0];
    if (StrToIntDef(CopyView(h, 77, 3), -1) != 643)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do Banco Pine"_s);
    const QString codigoEmpresa = Copy(h, 27, 20).trimmed();
    const QString nomeEmpresa = Copy(h, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(h, 109, 5), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(h, 95, 6));
    const QString primeira = ARetorno.value(1);
    const bool cpf = StrToIntDef(CopyView(primeira, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(primeira, 7, 11) : Copy(primeira, 4, 14);
    ValidarDadosRetorno(QString(), QString(), documento, false);
    TVizeCedente& c = Cedente();
    if (!boleto.LeCedenteRetorno && codigoEmpresa != c.CodigoCedente.trimmed())
        throw qelt::Exception(u"Código da Empresa do arquivo inválido "_s + codigoEmpresa + u" c:"_s +
                              c.CodigoCedente);
    c.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        c.SetCNPJCPF(documento);
        c.CodigoCedente = codigoEmpresa;
        c.Nome = nomeEmpresa;
    }

    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= int(ARetorno.size()) - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (!linha.startsWith(u'1')) {
            if (!linha.isEmpty()) NaoLida(boleto, i + 1, linha.at(0));
            continue;
        }
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.NumeroDocumento = Copy(linha, 38, 25);
        t.SeuNumero = Copy(linha, 117, 10);
        t.SetCarteira(Copy(linha, 83, 3));
        t.EspecieDoc = EspecieDocRetornoPine(StrToIntDef(CopyView(linha, 174, 2), 0));
        LerNossoNumeroRetorno(linha, &t);
        const QString carac = Copy(linha, 108, 1);
        t.CaracTitulo = carac == u"1"   ? tcSimples
                        : carac == u"2" ? tcVinculada
                        : carac == u"3" ? tcCaucionada
                                        : tcDireta;
        t.SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        t.ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        t.ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        t.ValorPago = ValorCentavos(Copy(linha, 254, 13));
        t.ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        t.ValorRecebido = t.ValorMoraJuros + t.ValorPago;
        if (Copy(linha, 147, 2) != u"00") t.SetVencimento(DataDDMMYY(Copy(linha, 147, 6)));
        if (Copy(linha, 386, 2) != u"00") t.DataCredito = DataDDMMYY(Copy(linha, 386, 6));
        const int codigo = StrToIntDef(CopyView(linha, 109, 2), 0);
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        t.DataOcorrencia = DataDDMMYY(Copy(linha, 111, 6));
        if (codigo == 3 || codigo == 15 || codigo == 16) {
            for (int k = 0; k < 5; ++k) {
                const QString motivo = Copy(linha, 378 + 2 * k, 2);
                const int numero = StrToIntDef(motivo, 0);
                if (numero <= 0) continue;
                t.MotivoRejeicaoComando.append(motivo);
                t.DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, numero));
            }
        }
    }
}

// The code tables are data in the folder's "textos.tsv".
const TTabelaOcorrencias* TVizeBancoPine::TabelaOcorrencias() const {
    return &TextosDados::Ocorrencias(u"pine", u"Ocorrencias", u"TextosOcorrencias", 0,
                                     toTipoOcorrenciaNenhum);
}

QString TVizeBancoPine::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString texto = TextosDados::Motivos(u"pine", u"Motivos").Texto(TipoOcorrencia, CodMotivo);
    return texto.isEmpty() ? CampoZ(CodMotivo, 2) + u" - Outros Motivos"_s : texto;
}

QList<const TDescricaoRegistro*> TVizeBancoPine::DescricoesRegistros() const {
    return DescricoesDados::Lista(u"pine", u"Todas");
}

// --- Pine through Bradesco ---

TVizeBancoPineBradesco::TVizeBancoPineBradesco(TVizeBanco* AOwner) : TVizeBancoPine(AOwner) {
    fpNome = u"Bradesco"_s;
    fpNumero = 237;
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 2;
    fCorrespondente = true;
    fpNumeroCorrespondente = 643;
}

QString TVizeBancoPineBradesco::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    return NumeracaoBradesco::DigitoNossoNumero(ATitulo->Carteira() + ATitulo->NossoNumero());
}

QString TVizeBancoPineBradesco::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString campoLivre = NumeracaoBradesco::CampoLivre(
        {Cedente().Agencia(), ATitulo->Carteira(), ATitulo->NossoNumero(), Cedente().Conta()});
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    return codigo.left(4) + DigitoGeralCodigoBarras(codigo) + codigo.mid(4);
}

QString TVizeBancoPineBradesco::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + u'/' + ATitulo->NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TVizeBancoPineBradesco::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TVizeBancoPineBradesco::MontarNossoNumeroRemessa(TVizeTitulo* ATitulo) {
    const QString nosso = Cedente().ResponEmissao == tbCliEmite
                              ? PadLeft(ATitulo->NossoNumero() + CalcularDigitoVerificador(ATitulo), 13, u'0')
                              : QString(13, u'0');
    return QString(11, u'0') + nosso + CampoB(3);
}

QString TVizeBancoPineBradesco::CodigoEmissaoRemessa(TVizeTitulo*) {
    return Cedente().ResponEmissao == tbCliEmite ? u"4"_s : u"7"_s;
}

void TVizeBancoPineBradesco::LerNossoNumeroRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    TVizeBancoPine::LerNossoNumeroRetorno(ALinha, ATitulo);
    ATitulo->NossoNumeroCorrespondente = Copy(ALinha, 95, fpTamanhoMaximoNossoNum);
}

} // namespace qelt::collection
